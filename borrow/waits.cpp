/*
 * Pumps this thread's messages for a time, or while waiting on a handle, so its windows keep
 * answering.
 */
#include "borrow/waits.h"

void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  // Runs at least once: Pump(0) empties the queue once and sleeps kPumpSleepMs.
  do {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(kPumpSleepMs);
  } while (GetTickCount() - start < ms);
}

bool WaitPumping(HANDLE object, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD waited = GetTickCount() - start;
    if (waited >= timeoutMs) return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
    DWORD woke = MsgWaitForMultipleObjects(1, &object, FALSE, timeoutMs - waited, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) return true;
    if (woke != WAIT_OBJECT_0 + 1) return false;
    Pump(0);
  }
}

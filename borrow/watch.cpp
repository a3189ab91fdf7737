#include "borrow/watch.h"

#include <atomic>


namespace {

// The hooks' thread to set its hooks, or to end once asked: both take
// moments. A bound, so that a thread the system never ran cannot hold the
// program.
const DWORD kHooksThreadMs = 5000;

// The time the system leaves a program that does not answer, where the
// system does not say (SPI_GETHUNGAPPTIMEOUT): Windows' own default. Closing
// the console ends the program once this has passed.
const DWORD kHungAppDefaultMs = 5000;
// How much before that time the console's handler stops waiting for
// everything to be put back, so that it returns before the system ends the
// program; where that time is no more than twice this, it waits half of it.
const DWORD kConsoleCloseMarginMs = 500;

// The program's recent placements of the cursor. Some systems echo a
// placement back as a move of the mouse, and Wine's echo may arrive after
// the next placement: a move that lands on a recent placement is an echo.
const int kPlacesKept = 8;

// A place as one value, so that the hooks' thread reads it whole.
long long PlaceKey(POINT pt) {
  return static_cast<long long>(static_cast<unsigned long long>(static_cast<unsigned>(pt.x)) << 32 |
                                static_cast<unsigned>(pt.y));
}

// What the watch knows: the hooks' and the console handler's only way back
// to the run. The hooks run on a thread of their own, which does nothing
// but serve them, so that the system never finds them slow and removes
// them, however long the run's own thread is held (starting a program that
// antivirus examines first, say); the console handler runs on a thread of
// its own too.
struct Watch {
  WatchPolicy policy = {false, 0};
  HHOOK keyboard = 0, mouse = 0;
  std::atomic<const char *> why{""};
  std::atomic<long long> placed[kPlacesKept] = {};
  int nextPlace = 0;  // the run's thread's alone
  HANDLE hooksThread = 0;
  DWORD hooksThreadId = 0;
  HANDLE hooksOn = 0;     // set once the hooks' thread has set them, or failed to
  HANDLE finished = 0;    // set once everything is put back
};
Watch watch;

bool RecentlyPlaced(POINT pt) {
  for (const std::atomic<long long> &p : watch.placed)
    if (p.load() == PlaceKey(pt)) return true;
  return false;
}

void RememberPlace(POINT pt) {
  watch.placed[watch.nextPlace] = PlaceKey(pt);
  watch.nextPlace = (watch.nextPlace + 1) % kPlacesKept;
}

// The hooks set earlier see the Esc too before it is kept from the windows:
// a run of the atlas inside the tests' download stops both.
LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  const KBDLLHOOKSTRUCT *key = reinterpret_cast<const KBDLLHOOKSTRUCT *>(lParam);
  if (code != HC_ACTION || key->vkCode != VK_ESCAPE ||
      (watch.policy.escLetThrough && watch.policy.escLetThrough(key, wParam)))
    return CallNextHookEx(watch.keyboard, code, wParam, lParam);
  if (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN) watch.why = "Esc was pressed";
  CallNextHookEx(watch.keyboard, code, wParam, lParam);
  return 1;
}

// Input the program did not make itself: a click, or a move that is no
// echo of a placement.
LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  const MSLLHOOKSTRUCT *mouse = reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam);
  if (code == HC_ACTION && !(mouse->flags & LLMHF_INJECTED) &&
      (wParam != WM_MOUSEMOVE || !RecentlyPlaced(mouse->pt)))
    watch.why = "the mouse was moved by hand";
  return CallNextHookEx(watch.mouse, code, wParam, lParam);
}

// The hooks' thread: sets the hooks, says so, and serves them from its
// message loop until EndWatch posts it WM_QUIT.
DWORD WINAPI ServeHooks(void *) {
  MSG msg;
  PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT is posted to
  HINSTANCE self = GetModuleHandleA(0);
  watch.keyboard = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, self, 0);
  if (watch.policy.handStops) watch.mouse = SetWindowsHookExA(WH_MOUSE_LL, MouseHook, self, 0);
  bool set = watch.keyboard && (watch.mouse || !watch.policy.handStops);
  SetEvent(watch.hooksOn);
  while (set && GetMessageA(&msg, 0, 0, 0) > 0) DispatchMessageA(&msg);
  if (watch.mouse) UnhookWindowsHookEx(watch.mouse);
  if (watch.keyboard) UnhookWindowsHookEx(watch.keyboard);
  watch.mouse = watch.keyboard = 0;
  return 0;
}

// Ctrl+C and Ctrl+Break ask the run to stop, as Esc does. Closing the
// console ends the program once this returns, or once the system's time
// for a program that does not answer has passed: it waits, until shortly
// before that, for everything to be put back.
BOOL WINAPI ConsoleHandler(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    watch.why = "Ctrl+C was pressed";
    return TRUE;
  }
  watch.why = "the console was closed";
  UINT allowedMs = kHungAppDefaultMs;
  SystemParametersInfoA(SPI_GETHUNGAPPTIMEOUT, 0, &allowedMs, 0);
  WaitForSingleObject(watch.finished, allowedMs > 2 * kConsoleCloseMarginMs
                                          ? allowedMs - kConsoleCloseMarginMs
                                          : allowedMs / 2);
  return TRUE;
}

}  // namespace

bool StartWatch(const WatchPolicy &policy) {
  watch.policy = policy;
  POINT start;
  GetCursorPos(&start);
  RememberPlace(start);
  watch.why = "";
  watch.finished = CreateEventA(0, TRUE, FALSE, 0);
  watch.hooksOn = CreateEventA(0, TRUE, FALSE, 0);
  SetConsoleCtrlHandler(ConsoleHandler, TRUE);
  if (watch.hooksOn)
    watch.hooksThread = CreateThread(0, 0, ServeHooks, 0, 0, &watch.hooksThreadId);
  if (watch.hooksThread) {
    HANDLE either[2] = {watch.hooksOn, watch.hooksThread};
    WaitForMultipleObjects(2, either, FALSE, kHooksThreadMs);
  }
  if (watch.keyboard && (watch.mouse || !policy.handStops) && watch.finished) return true;
  EndWatch();
  EndConsoleWatch();
  return false;
}

void EndWatch() {
  if (!watch.hooksThread) return;
  PostThreadMessageA(watch.hooksThreadId, WM_QUIT, 0, 0);
  // The thread only unhooks once out of its loop: this returns at once.
  WaitForSingleObject(watch.hooksThread, kHooksThreadMs);
  CloseHandle(watch.hooksThread);
  watch.hooksThread = 0;
}

void EndConsoleWatch() {
  SetConsoleCtrlHandler(ConsoleHandler, FALSE);
  if (!watch.finished) return;
  SetEvent(watch.finished);
  // A handler that is waiting on it returns now; the event lives on with
  // the process, which ends soon after.
}

bool StopAsked() { return *watch.why.load() != '\0'; }

const char *WhyStopped() { return watch.why; }

void PlaceCursor(POINT pt) {
  RememberPlace(pt);
  SetCursorPos(pt.x, pt.y);
}

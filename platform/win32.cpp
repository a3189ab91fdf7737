#include "platform/win32.h"

PrintWindowFn LookUpPrintWindow() {
  FARPROC proc = GetProcAddress(GetModuleHandleA("user32"), "PrintWindow");
  return reinterpret_cast<PrintWindowFn>(reinterpret_cast<void *>(proc));
}

namespace {

typedef DPI_AWARENESS_CONTEXT(WINAPI *GetWindowDpiAwarenessContextFn)(HWND);
typedef DPI_AWARENESS_CONTEXT(WINAPI *SetThreadDpiAwarenessContextFn)(DPI_AWARENESS_CONTEXT);

// Both exist from Windows 10 1607 on and are looked up at every use, as
// PrintWindow is, so that the program starts on the systems before.
SetThreadDpiAwarenessContextFn LookUpSetThreadDpiAwarenessContext() {
  FARPROC proc = GetProcAddress(GetModuleHandleA("user32"), "SetThreadDpiAwarenessContext");
  return reinterpret_cast<SetThreadDpiAwarenessContextFn>(reinterpret_cast<void *>(proc));
}

}  // namespace

// GetWindowDpiAwarenessContext answers with the window's context whatever
// the calling thread's; a window that is gone has none, and the thread is
// left alone.
DPI_AWARENESS_CONTEXT EnterDpiSpaceOf(HWND window) {
  SetThreadDpiAwarenessContextFn setContext = LookUpSetThreadDpiAwarenessContext();
  FARPROC proc = GetProcAddress(GetModuleHandleA("user32"), "GetWindowDpiAwarenessContext");
  GetWindowDpiAwarenessContextFn windowContext =
      reinterpret_cast<GetWindowDpiAwarenessContextFn>(reinterpret_cast<void *>(proc));
  if (!setContext || !windowContext) return 0;
  DPI_AWARENESS_CONTEXT context = windowContext(window);
  return context ? setContext(context) : 0;
}

void LeaveDpiSpace(DPI_AWARENESS_CONTEXT previous) {
  if (previous) LookUpSetThreadDpiAwarenessContext()(previous);
}

RECT WindowRectInOwnSpace(HWND window) {
  RECT rc = {0, 0, 0, 0};
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(window);
  GetWindowRect(window, &rc);
  LeaveDpiSpace(previous);
  return rc;
}

MemoryBitmap CreateMemoryBitmap(HDC reference, int width, int height) {
  MemoryBitmap memory;
  memory.dc = CreateCompatibleDC(reference);
  memory.bitmap = CreateCompatibleBitmap(reference, width, height);
  memory.previous = SelectObject(memory.dc, memory.bitmap);
  return memory;
}

void DeleteMemoryBitmap(MemoryBitmap &memory) {
  SelectObject(memory.dc, memory.previous);
  DeleteDC(memory.dc);
  DeleteObject(memory.bitmap);
  memory.dc = 0;
  memory.bitmap = 0;
  memory.previous = 0;
}

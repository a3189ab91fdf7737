#include "platform/win32.h"

namespace {

typedef DPI_AWARENESS_CONTEXT(WINAPI *GetWindowDpiAwarenessContextFn)(HWND);
typedef DPI_AWARENESS_CONTEXT(WINAPI *SetThreadDpiAwarenessContextFn)(DPI_AWARENESS_CONTEXT);

FARPROC User32Proc(const char *name) { return GetProcAddress(GetModuleHandleA("user32"), name); }

// Both exist from Windows 10 1607 on. They are looked up once, when the
// program loads (user32 is loaded before it), rather than imported, so that
// the program starts on the systems before; every tick uses them.
const GetWindowDpiAwarenessContextFn kGetWindowDpiAwarenessContext =
    reinterpret_cast<GetWindowDpiAwarenessContextFn>(
        reinterpret_cast<void *>(User32Proc("GetWindowDpiAwarenessContext")));
const SetThreadDpiAwarenessContextFn kSetThreadDpiAwarenessContext =
    reinterpret_cast<SetThreadDpiAwarenessContextFn>(
        reinterpret_cast<void *>(User32Proc("SetThreadDpiAwarenessContext")));

}  // namespace

PrintWindowFn LookUpPrintWindow() {
  return reinterpret_cast<PrintWindowFn>(reinterpret_cast<void *>(User32Proc("PrintWindow")));
}

// GetWindowDpiAwarenessContext answers with the window's context whatever
// the calling thread's; a window that is gone has none, and the thread is
// left alone.
DPI_AWARENESS_CONTEXT EnterDpiSpaceOf(HWND window) {
  if (!kGetWindowDpiAwarenessContext || !kSetThreadDpiAwarenessContext) return 0;
  DPI_AWARENESS_CONTEXT context = kGetWindowDpiAwarenessContext(window);
  return context ? kSetThreadDpiAwarenessContext(context) : 0;
}

void LeaveDpiSpace(DPI_AWARENESS_CONTEXT previous) {
  if (previous) kSetThreadDpiAwarenessContext(previous);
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

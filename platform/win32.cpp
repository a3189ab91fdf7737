#include "platform/win32.h"

namespace {

// The flag Wine 9 and later give a desktop made as a virtual desktop.
const DWORD kWineVirtualDesktopFlag = 0x80000000;

}  // namespace

// Wine's ntdll alone exports wine_get_version. Wine 9 and later flag a
// virtual desktop; Wine 8 flags none, but its X11 driver names the desktop
// window's own X window in this property only for a virtual desktop (in
// the default mode the desktop is the X screen's root).
bool DisplayRestacksWindows() {
  if (!GetProcAddress(GetModuleHandleA("ntdll"), "wine_get_version")) return false;
  USEROBJECTFLAGS flags = {};
  DWORD size = 0;
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  if (GetUserObjectInformationA(desktop, UOI_FLAGS, &flags, sizeof flags, &size) &&
      (flags.dwFlags & kWineVirtualDesktopFlag))
    return true;
  return GetPropA(GetDesktopWindow(), "__wine_x11_whole_window") != 0;
}

FARPROC User32Proc(const char *name) { return GetProcAddress(GetModuleHandleA("user32"), name); }

PrintWindowFn LookUpPrintWindow() {
  return reinterpret_cast<PrintWindowFn>(reinterpret_cast<void *>(User32Proc("PrintWindow")));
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

void CopyAtSize(HDC to, SIZE toSize, HDC from, POINT at, SIZE fromSize) {
  if (toSize.cx == fromSize.cx && toSize.cy == fromSize.cy) {
    BitBlt(to, 0, 0, toSize.cx, toSize.cy, from, at.x, at.y, SRCCOPY);
    return;
  }
  SetStretchBltMode(to, COLORONCOLOR);
  StretchBlt(to, 0, 0, toSize.cx, toSize.cy, from, at.x, at.y, fromSize.cx, fromSize.cy, SRCCOPY);
}

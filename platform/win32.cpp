#include "platform/win32.h"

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

#include "platform/win32.h"

PrintWindowFn LookUpPrintWindow() {
  FARPROC proc = GetProcAddress(GetModuleHandleA("user32"), "PrintWindow");
  return reinterpret_cast<PrintWindowFn>(reinterpret_cast<void *>(proc));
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

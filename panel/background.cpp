#include "panel/background.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "panel/bitmap_file.h"

namespace {

void RedrawPanel() {
  RedrawWindow(gPanel.hwndPanel, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ReplaceBackground(HBRUSH brush) {
  if (!brush) return;
  DeleteObject(gPanel.hbrBackground);
  gPanel.hbrBackground = brush;
}

// Reads the start of the file and its size, and asks whether the bitmap in
// it is whole.
bool HoldsWholeBitmap(const char *path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, 0, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  unsigned char header[BITMAP_HEADER_BYTES];
  DWORD read = 0, sizeHigh = 0;
  DWORD sizeLow = GetFileSize(file, &sizeHigh);
  BOOL ok = ReadFile(file, header, sizeof header, &read, 0);
  CloseHandle(file);
  uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
  return ok && IsWholeBitmapFile(header, read, size);
}

}  // namespace

HBRUSH LoadBackground(HWND window, HINSTANCE module, LPCSTR name, UINT loadFlags, BOOL fit) {
  RECT client = {0, 0, 0, 0};
  if (fit) GetClientRect(window, &client);
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(module, name, IMAGE_BITMAP, client.right, client.bottom, loadFlags));
  if (!bitmap) return 0;
  HBRUSH brush = CreatePatternBrush(bitmap);
  if (brush) SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
  DeleteObject(bitmap);  // the pattern brush keeps its own copy
  return brush;
}

// The first dropped file becomes the background: tiled at its own size, or
// stretched to the client area with Control held. A path too long for the
// buffer would arrive cut short and could name another file, so it is
// ignored like any file that is not a whole bitmap.
void DropBackground(HDROP drop) {
  char path[TEXT_SIZE] = "";
  bool fits = DragQueryFileA(drop, 0, 0, 0) < TEXT_SIZE;
  if (fits) DragQueryFileA(drop, 0, path, TEXT_SIZE);
  DragFinish(drop);
  BOOL fit = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (fits && HoldsWholeBitmap(path))
    ReplaceBackground(LoadBackground(gPanel.hwndPanel, 0, path, LR_LOADFROMFILE, fit));
  RedrawPanel();
}

// The built-in picture, fitted to the current client size. The old brush
// goes only once the new one has replaced it in the dialog class.
void RefitBackground() {
  ReplaceBackground(LoadBackground(gPanel.hwndPanel, gPanel.hInstance,
                                   MAKEINTRESOURCEA(IDB_BACKGROUND), LR_DEFAULTCOLOR, TRUE));
  RedrawPanel();
}

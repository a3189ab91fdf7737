#include "panel/background.h"

#include <string.h>

#include "core/ids.h"
#include "core/panel_state.h"
#include "panel/bitmap_file.h"

namespace {

void RedrawPanel() {
  RedrawWindow(gPanel.hwndPanel, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Whether a brush came back and replaced the background.
bool ReplaceBackground(HBRUSH brush) {
  if (!brush) return false;
  DeleteObject(gPanel.hbrBackground);
  gPanel.hbrBackground = brush;
  return true;
}

// The size a picture is loaded at: the window's client size when fitted,
// 0 x 0 (its own) otherwise.
RECT LoadSize(HWND window, BOOL fit) {
  RECT client = {0, 0, 0, 0};
  if (fit) GetClientRect(window, &client);
  return client;
}

// The bitmap as a pattern brush, made the dialog class's background.
HBRUSH BackgroundBrush(HWND window, HANDLE image) {
  HBITMAP bitmap = static_cast<HBITMAP>(image);
  if (!bitmap) return 0;
  HBRUSH brush = CreatePatternBrush(bitmap);
  if (brush) SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
  DeleteObject(bitmap);  // the pattern brush keeps its own copy
  return brush;
}

// Reads the start of the file and its size, and asks whether the bitmap in
// it is whole.
bool HoldsWholeBitmap(const WCHAR *path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, 0, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  unsigned char header[BITMAP_HEADER_BYTES];
  DWORD read = 0, sizeHigh = 0;
  DWORD sizeLow = GetFileSize(file, &sizeHigh);
  BOOL ok = ReadFile(file, header, sizeof header, &read, 0);
  CloseHandle(file);
  uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
  return ok && IsWholeBitmapFile(header, read, size);
}

// A dropped file as the background, by its wide name, which holds any
// folder's name whatever the ANSI code page; 0 where it is no whole bitmap.
HBRUSH LoadDroppedBackground(const WCHAR *path, BOOL fit) {
  if (!HoldsWholeBitmap(path)) return 0;
  RECT size = LoadSize(gPanel.hwndPanel, fit);
  return BackgroundBrush(gPanel.hwndPanel,
                         LoadImageW(0, path, IMAGE_BITMAP, size.right, size.bottom, LR_LOADFROMFILE));
}

HBRUSH LoadBuiltInBackground() {
  return LoadBackground(gPanel.hwndPanel, gPanel.hInstance, MAKEINTRESOURCEA(IDB_BACKGROUND),
                        LR_DEFAULTCOLOR, TRUE);
}

}  // namespace

HBRUSH LoadBackground(HWND window, HINSTANCE module, LPCSTR name, UINT loadFlags, BOOL fit) {
  RECT size = LoadSize(window, fit);
  return BackgroundBrush(window, LoadImageA(module, name, IMAGE_BITMAP, size.right, size.bottom, loadFlags));
}

// The first dropped file becomes the background: tiled at its own size, or
// stretched to the client area with Control held. A path too long for the
// buffer would arrive cut short and could name another file, so it is
// ignored like any file that is not a whole bitmap. The path is kept, so
// that a stretched picture can be fitted again.
void DropBackground(HDROP drop) {
  WCHAR path[TEXT_SIZE] = L"";
  bool fits = DragQueryFileW(drop, 0, 0, 0) < TEXT_SIZE;
  if (fits) DragQueryFileW(drop, 0, path, TEXT_SIZE);
  DragFinish(drop);
  BOOL fit = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (fits && ReplaceBackground(LoadDroppedBackground(path, fit))) {
    memcpy(gPanel.backgroundFile, path, sizeof path);
    gPanel.backgroundTiled = !fit;
  }
  RedrawPanel();
}

// The built-in picture, fitted to the current client size. The old brush
// goes only once the new one has replaced it in the dialog class.
void RefitBackground() {
  if (ReplaceBackground(LoadBuiltInBackground())) {
    gPanel.backgroundFile[0] = 0;
    gPanel.backgroundTiled = 0;
  }
  RedrawPanel();
}

// A stretched background, the built-in picture or a dropped one, loaded
// again at the client size the panel has now; a tiled one stays as it is.
// Where the dropped file is gone or changed into no whole bitmap, the
// background stays as it was.
void FitBackgroundAgain() {
  if (gPanel.backgroundTiled) return;
  ReplaceBackground(gPanel.backgroundFile[0] ? LoadDroppedBackground(gPanel.backgroundFile, TRUE)
                                             : LoadBuiltInBackground());
  RedrawPanel();
}

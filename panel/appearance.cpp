// The panel's appearance: its background picture, the colours of the report
// and of the colour controls, and the frame changes of its caption buttons.
#include "panel/appearance.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "panel/bitmap_file.h"
#include "panel/chrome.h"
#include "panel/panel.h"

namespace {

const COLORREF kReportBackground = 0x00555555;
const COLORREF kReportText = 0x00FFFFFF;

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

void ChromeChanged() {
  SetWindowPos(gPanel.hwndPanel, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED);
}

}  // namespace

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

bool IsColouredControl(HWND control) {
  return control && (control == gPanel.hwndColorKey || control == gPanel.hwndFrameKey ||
                     control == gPanel.hwndHwndFixed || control == gPanel.hwndFrameBlack ||
                     control == gPanel.hwndFrameWhite);
}

HBRUSH ColorEdit(HDC dc) {
  SetBkColor(dc, kReportBackground);
  SetTextColor(dc, kReportText);
  return gPanel.hbrBackground;
}

HBRUSH ColorStatic(HDC dc, HWND control) {
  if (control == gPanel.hwndFrameBlack) {
    SetBkColor(dc, 0x00000000);
    return gPanel.hbrBlack;
  }
  if (control == gPanel.hwndFrameWhite) {
    SetBkColor(dc, 0x00FFFFFF);
    return gPanel.hbrWhite;
  }
  SetBkColor(dc, gPanel.crKey);
  return gPanel.hbrKey;
}

void MaximiseRestore() {
  ShowWindow(gPanel.hwndPanel, IsZoomed(gPanel.hwndPanel) ? SW_RESTORE : SW_SHOWMAXIMIZED);
}

void ToggleHelpButtonOfPanel() {
  ChromeStyles styles = {static_cast<DWORD>(GetWindowLongA(gPanel.hwndPanel, GWL_STYLE)),
                        static_cast<DWORD>(GetWindowLongA(gPanel.hwndPanel, GWL_EXSTYLE))};
  styles = WithHelpButtonToggled(styles);
  SetWindowLongA(gPanel.hwndPanel, GWL_STYLE, static_cast<LONG>(styles.style));
  SetWindowLongA(gPanel.hwndPanel, GWL_EXSTYLE, static_cast<LONG>(styles.exStyle));
  ChromeChanged();
}

void ToggleResizingOfPanel() {
  DWORD style = static_cast<DWORD>(GetWindowLongA(gPanel.hwndPanel, GWL_STYLE));
  SetWindowLongA(gPanel.hwndPanel, GWL_STYLE, static_cast<LONG>(WithResizingToggled(style)));
  ChromeChanged();
}

void FocusTrackbar() { SetFocus(gPanel.hwndAlpha); }

/*
 * Colours the report edit and the coloured statics, and changes the panel's own frame. Each frame
 * toggle reads the style words, flips bits through the chrome helpers and writes them back.
 * ChromeChanged then calls SetWindowPos, because the style bits written with SetWindowLong take
 * effect on the drawn frame only after that call.
 */
#include "panel/appearance.h"

#include "core/panel_state.h"
#include "panel/chrome.h"

namespace {

const COLORREF kReportBackground = 0x00555555;
const COLORREF kReportText = 0x00FFFFFF;

void ChromeChanged() {
  SetWindowPos(gPanel.hwndPanel, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED);
}

}  // namespace

// The null test keeps a control handle of 0 from matching fields that are still 0 before start-up.
bool IsColouredControl(HWND control) {
  return control && (control == gPanel.hwndColorKey || control == gPanel.hwndFrameKey ||
                     control == gPanel.hwndHwndFixed || control == gPanel.hwndFrameBlack ||
                     control == gPanel.hwndFrameWhite);
}

// The report's empty area is filled with the panel's background brush, under grey-backed white
// text.
HBRUSH ColorEdit(HDC dc) {
  SetBkColor(dc, kReportBackground);
  SetTextColor(dc, kReportText);
  return gPanel.hbrBackground;
}

// Every coloured control other than the black and the white one falls through to the key colour
// and its brush.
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

#include "panel/dpi_change.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "panel/dialog_layout.h"
#include "platform/dpi.h"

namespace {

// The letters whose average width is the dialog font's horizontal base unit.
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool ReadPanelTemplate(DialogTemplate *read) {
  HRSRC resource = FindResourceA(gPanel.hInstance, "Dlg", MAKEINTRESOURCEA(5));  // RT_DIALOG
  HGLOBAL loaded = resource ? LoadResource(gPanel.hInstance, resource) : 0;
  const void *bytes = loaded ? LockResource(loaded) : 0;
  return bytes && ReadDialogTemplate(static_cast<const uint8_t *>(bytes),
                                     SizeofResource(gPanel.hInstance, resource), read);
}

HFONT CreateDialogFont(const DialogTemplate &dialog, LONG dpi) {
  LOGFONTW font = {};
  font.lfHeight = DialogFontHeight(dialog.pointSize, dpi);
  font.lfWeight = dialog.weight;
  font.lfItalic = dialog.italic;
  font.lfCharSet = dialog.charset;
  for (int i = 0; i < kTemplateFaceMax && i < LF_FACESIZE; ++i)
    font.lfFaceName[i] = static_cast<WCHAR>(dialog.face[i]);
  font.lfFaceName[LF_FACESIZE - 1] = 0;
  return CreateFontIndirectW(&font);
}

POINT BaseUnitsOf(HFONT font) {
  HDC dc = gPanel.hdcPanelClient;
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE letters = {0, 0};
  GetTextExtentPoint32A(dc, kLetters, 52, &letters);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  return DialogBaseUnits(letters.cx, metrics.tmHeight);
}

// The frame's width and height around the client area, as it is now.
SIZE FrameOf(HWND window) {
  RECT rw, rc;
  GetWindowRect(window, &rw);
  GetClientRect(window, &rc);
  SIZE frame = {rw.right - rw.left - rc.right, rw.bottom - rw.top - rc.bottom};
  return frame;
}

// The controls placed and sized from their template units at the base
// units of the font for dpi, and given that font; the dialog keeps its own
// font, which the dialog manager deletes with it. The window takes the
// suggested rectangle, grown where it would not hold the dialog.
void LayOutForDpi(HWND panel, LONG dpi, const RECT &suggested) {
  DialogTemplate dialog;
  if (!ReadPanelTemplate(&dialog)) return;
  HFONT font = CreateDialogFont(dialog, dpi);
  if (!font) return;
  POINT baseUnits = BaseUnitsOf(font);
  for (int i = 0; i < dialog.controlCount; ++i) {
    HWND control = GetDlgItem(panel, static_cast<int>(dialog.controls[i].id));
    RECT rc = ControlRectAt(dialog.controls[i].units, baseUnits);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(control, 0, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (gPanel.hfontDialog) DeleteObject(gPanel.hfontDialog);
  gPanel.hfontDialog = font;
  RECT rc = WindowRectToHold(suggested, FrameOf(panel), dialog, baseUnits);
  SetWindowPos(panel, 0, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(panel, 0, TRUE);
}

}  // namespace

void FollowDpiChange(HWND panel, WPARAM wParam, LPARAM lParam) {
  if (!SystemLaysOutDialogAnew(panel) && lParam)
    LayOutForDpi(panel, LOWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
  PostMessageA(panel, WM_PANEL_PLACE_PICTURE, LOWORD(wParam), 0);
}

// The picture view: the capture drawn at its offset on every paint, placed
// for the panel's scale at start-up, panned by dragging over the panel's
// free client area, hidden by a right click.
#include "capture/picture.h"

#include "capture/pan.h"
#include "core/panel_state.h"

// Placed at start-up, and again when the panel has been laid out for a
// monitor of another scale.
void PlacePicture(HWND panel, UINT dpi) {
  LONG controlsRight = 0;
  for (HWND control = GetWindow(panel, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    RECT rc;
    GetWindowRect(control, &rc);
    MapWindowPoints(0, panel, reinterpret_cast<POINT *>(&rc), 2);
    if (rc.right > controlsRight) controlsRight = rc.right;
  }
  gPanel.ptPicture = PictureStart(controlsRight, static_cast<LONG>(dpi));
  InvalidateRect(panel, 0, TRUE);
}

void DrawPicture(HDC dc) {
  BitBlt(dc, gPanel.ptPicture.x, gPanel.ptPicture.y, gPanel.cxCapture, gPanel.cyCapture,
         gPanel.hdcCapture, 0, 0, SRCCOPY);
}

void ShowPicture() {
  InvalidateRect(gPanel.hwndPanel, 0, TRUE);
  DrawPicture(gPanel.hdcPanelClient);
}

void PanStart(LPARAM lParam) {
  if (gPanel.dragging) return;
  gPanel.ptDragLast = MousePosition(lParam);
  gPanel.dragging = 1;
}

void PanStep(LPARAM lParam) {
  if (!gPanel.dragging) return;
  POINT mouse = MousePosition(lParam);
  gPanel.ptPicture = PanPicture(gPanel.ptPicture, gPanel.ptDragLast, mouse);
  gPanel.ptDragLast = mouse;
  InvalidateRect(gPanel.hwndPanel, 0, TRUE);
}

void PanEnd() { gPanel.dragging = 0; }

void HidePicture() {
  gPanel.cxCapture = 0;
  gPanel.cyCapture = 0;
  InvalidateRect(gPanel.hwndPanel, 0, TRUE);
}

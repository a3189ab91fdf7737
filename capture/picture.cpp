// The picture view: the capture drawn at its offset on every paint, placed
// for the panel's scale at start-up, panned by dragging over the panel's
// free client area, hidden by a right click.
#include "capture/picture.h"

#include "capture/pan.h"
#include "core/panel_state.h"
#include "platform/dpi.h"

// The dpi is the panel's own, which follows its monitor where the system
// knows it per window, otherwise the system's; the dialog font's base units
// come from converting one base unit (4 x 8 dialog units) as the controls
// were. Placed at start-up, and again when the panel has been laid out for
// a monitor of another scale, where the controls have grown or shrunk.
void PlacePicture(HWND panel) {
  RECT baseUnits = {0, 0, 4, 8};
  MapDialogRect(panel, &baseUnits);
  gPanel.ptPicture = PictureStart(static_cast<LONG>(DpiOfWindow(panel, gPanel.hdcPanelClient)),
                                  baseUnits.right, baseUnits.bottom);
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

#include "panel/paint.h"

#include "capture/picture.h"
#include "core/panel_state.h"
#include "target/layered.h"
#include "target/projection.h"

// A repaint while a capture runs (PrintWindow of the panel paints it) draws
// the buffer as it is; re-projecting then would start a second capture.
void PaintPanel(HDC handedDc) {
  PAINTSTRUCT ps;
  HDC dc = handedDc ? handedDc : BeginPaint(gPanel.hwndPanel, &ps);
  if (PanelProjectsItself() && !gPanel.capturing)
    UpdateLayered();
  else
    DrawPicture(dc);
  if (!handedDc) EndPaint(gPanel.hwndPanel, &ps);
}

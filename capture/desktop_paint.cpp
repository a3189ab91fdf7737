/*
 * Paints the desktop wallpaper into the target's window or client DC and keeps PaintDesktop's
 * result.
 */
#include "capture/desktop_paint.h"

#include "core/ids.h"
#include "core/panel_state.h"

void PaintDesktopInto(UINT id) {
  HDC dc = id == IDC_PAINTDESKTOP_NC ? gPanel.hdcTargetWindow : gPanel.hdcTargetClient;
  gPanel.lastResult = PaintDesktop(dc);
}

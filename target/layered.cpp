/*
 * Applies the layering settings to the target and keeps layeredMode on the call that last
 * succeeded. A new alpha then re-runs that call, and a panel that projects itself can be projected
 * anew.
 */
#include "target/layered.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/win32.h"
#include "target/projection.h"

void SetLayered() {
  // lastResult keeps the call's result for the report; only a nonzero result switches the mode and
  // moves focus to the alpha trackbar.
  gPanel.lastResult = SetLayeredWindowAttributes(gPanel.hwndTarget, gPanel.crKey,
                                                 static_cast<BYTE>(gPanel.alpha),
                                                 gPanel.layeredFlags);
  if (gPanel.lastResult) {
    gPanel.layeredMode = IDC_SETLAYERED;
    SetFocus(gPanel.hwndAlpha);
  }
}

void AlphaChanged() {
  gPanel.alpha = static_cast<DWORD>(SendMessageA(gPanel.hwndAlpha, TBM_GETPOS, 0, 0));
  // With colour-key flags, a new alpha is stored but not applied.
  if (gPanel.layeredFlags != LWA_FLAG_ALPHA) return;
  if (gPanel.layeredMode == IDC_SETLAYERED) SetLayered();
  else if (gPanel.layeredMode == IDC_UPDATELAYERED) UpdateLayered();
}

bool PanelProjectsItself() {
  return gPanel.hwndTarget == gPanel.hwndPanel && gPanel.layeredMode == IDC_UPDATELAYERED;
}

void ReprojectPanel() {
  if (PanelProjectsItself()) UpdateLayered();
}

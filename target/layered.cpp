// The two layered calls and the mode that remembers which one last
// succeeded, so that alpha and colour-key changes re-apply it.
#include "target/layered.h"

#include "capture/capture.h"
#include "core/ids.h"
#include "core/panel_state.h"

void SetLayered() {
  gPanel.lastResult = SetLayeredWindowAttributes(gPanel.hwndTarget, gPanel.crKey,
                                                 static_cast<BYTE>(gPanel.alpha),
                                                 gPanel.layeredFlags);
  if (gPanel.lastResult) {
    gPanel.layeredMode = IDC_SETLAYERED;
    SetFocus(gPanel.hwndAlpha);
  }
}

void UpdateLayered() { CaptureTarget(IDC_UPDATELAYERED); }

void AlphaChanged() {
  gPanel.alpha = static_cast<DWORD>(SendMessageA(gPanel.hwndAlpha, TBM_GETPOS, 0, 0));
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

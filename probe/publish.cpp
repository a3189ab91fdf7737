#include "probe/publish.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "probe/ring.h"
#include "probe/swatches.h"

namespace {

// Painted straight onto the panel's window DC, left to right the report's
// screen, CAPTUREBLT and target-DC pixels; no repaint draws them again.
void PaintSwatches() {
  RECT rcPanel, rcKey, swatches[3];
  GetWindowRect(gPanel.hwndPanel, &rcPanel);
  GetWindowRect(gPanel.hwndFrameKey, &rcKey);
  PlanSwatches(rcPanel, rcKey, swatches);
  const COLORREF colours[3] = {gPanel.crScreen, gPanel.crCaptureBlt, gPanel.crTargetDc};
  for (int i = 0; i < 3; ++i) {
    HBRUSH brush = CreateSolidBrush(colours[i]);
    FillRect(gPanel.hdcPanelWindow, &swatches[i], brush);
    DeleteObject(brush);
  }
}

}  // namespace

void PublishReport(const char *text, const RECT &rcWindow) {
  SendDlgItemMessageA(gPanel.hwndPanel, IDC_REPORT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  PlaceFrame(rcWindow);
  PaintSwatches();
}

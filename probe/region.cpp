#include "probe/region.h"

#include "core/panel_state.h"
#include "probe/own_space.h"

bool ReadRegion(HWND window) { return GetWindowRgn(window, gPanel.hrgnTargetScratch) != ERROR; }

bool InReadRegion(POINT ptScreen, const RECT &rcWindow, const RECT &rcOwn) {
  POINT at = OffsetInOwnSpace(ptScreen, rcWindow, rcOwn);
  return PtInRegion(gPanel.hrgnTargetScratch, at.x, at.y) != FALSE;
}

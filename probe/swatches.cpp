/*
 * Lays out three key-sized swatches one step apart, where a step is the key's width plus 2. The
 * first is one step left of the key and step + 4 below it.
 */
#include "probe/swatches.h"

void PlanSwatches(const RECT &rcPanel, const RECT &rcKey, RECT (&swatches)[3]) {
  LONG step = (rcKey.right - rcKey.left) + 2;
  RECT rc = {rcKey.left - rcPanel.left - step, rcKey.top - rcPanel.top + step + 4,
             rcKey.right - rcPanel.left - step, rcKey.bottom - rcPanel.top + step + 4};
  for (RECT &swatch : swatches) {
    swatch = rc;
    rc.left += step;
    rc.right += step;
  }
}

#include "probe/own_space.h"

#include <stdint.h>

namespace {

// The own pixel under the centre of physical pixel offset:
// (offset + 1/2) * own / physical, rounded towards minus infinity.
LONG Scale(LONG offset, LONG physical, LONG own) {
  if (physical <= 0 || own <= 0 || physical == own) return offset;
  int64_t product = (2 * static_cast<int64_t>(offset) + 1) * own;
  int64_t divisor = 2 * static_cast<int64_t>(physical);
  int64_t quotient = product / divisor;
  if (product % divisor < 0) --quotient;
  return static_cast<LONG>(quotient);
}

}  // namespace

POINT OffsetInOwnSpace(POINT pt, const RECT &physical, const RECT &own) {
  POINT offset;
  offset.x = Scale(pt.x - physical.left, physical.right - physical.left, own.right - own.left);
  offset.y = Scale(pt.y - physical.top, physical.bottom - physical.top, own.bottom - own.top);
  return offset;
}

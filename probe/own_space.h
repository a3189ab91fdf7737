// Where a point of the screen lies in a window's own DPI space, the space in
// which that window's device contexts are addressed.
#pragma once

#include "core/win_types.h"

// The offset of screen point pt from the window's top-left corner, in the
// window's own space. physical is the window's rectangle as the panel sees
// it, own the same window as its own thread sees it. The system stretches
// the window's surface from its own size to the physical one, so the
// physical offset is scaled by the ratio of the two sizes, and a physical
// pixel falls in the own pixel under its centre, the one that covers most
// of it: points left of, above, right of or below the window stay outside
// it. Where the sizes agree, or the window has no size, the offset is the
// physical one.
POINT OffsetInOwnSpace(POINT pt, const RECT &physical, const RECT &own);

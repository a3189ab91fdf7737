// Arithmetic of the highlight ring, kept apart from the window calls that
// apply it.
#pragma once

#include "core/win_types.h"

enum { RING_THICKNESS = 3 };

struct RingPlan {
  bool raiseOnly;  // the frame already sits on this rectangle: only raise it
  RECT ring;       // outer edge of the ring, frame-window coordinates
  RECT hole;       // the hole cut out of it, frame-window coordinates
  RECT window;     // where the frame window goes, screen coordinates
};

// rcFrame is where the frame is now, rcTarget the window rectangle to
// outline. When they are equal the target is the frame itself, which must
// not grow around itself from tick to tick.
RingPlan PlanRing(const RECT &rcFrame, const RECT &rcTarget);

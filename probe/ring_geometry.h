// Arithmetic of the highlight ring and of the three colour swatches, kept
// apart from the window calls that apply it.
#pragma once

#include "core/win_types.h"

enum { FRAME_THICKNESS = 3 };

struct FramePlan {
  bool raiseOnly;  // the frame already sits on this rectangle: only raise it
  RECT ring;       // outer edge of the ring, frame-window coordinates
  RECT hole;       // the hole cut out of it, frame-window coordinates
  RECT window;     // where the frame window goes, screen coordinates
};

// rcFrame is where the frame is now, rcTarget the window rectangle to
// outline. When they are equal the target is the frame itself, which must
// not grow around itself from tick to tick.
FramePlan PlanFrame(const RECT &rcFrame, const RECT &rcTarget);

// The three swatches in panel-window coordinates, left to right: below the
// colour statics, the middle one under the key static (rcKey, screen).
void PlanSwatches(const RECT &rcPanel, const RECT &rcKey, RECT (&swatches)[3]);

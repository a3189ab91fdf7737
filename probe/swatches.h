// Arithmetic of the three colour swatches that show the report's pixels,
// kept apart from the window calls that paint them.
#pragma once

#include "core/win_types.h"

// The three swatches in panel-window coordinates, left to right: below the
// colour statics, the middle one under the key static (rcKey, screen).
void PlanSwatches(const RECT &rcPanel, const RECT &rcKey, RECT (&swatches)[3]);

// The probe: the timer tick that follows the cursor, the search for the
// target, the facts gathered about it and their publication.
#pragma once

#include "platform/win32.h"

void ProbeTick();
HWND FindDeepestWindow(POINT ptScreen);
void CaptureColorKey();
// rcWindow is the target's rectangle as the panel sees it, rcOwn the same
// in the target's own DPI space, where its DCs are addressed; the tick reads
// both once.
void RefreshReport(HWND target, const RECT &rcWindow, const RECT &rcOwn);
void ZOrderCensus();

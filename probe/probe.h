// The probe: the timer tick that follows the cursor, the search for the
// target, the facts gathered about it and their publication.
#pragma once

#include "platform/win32.h"

void ProbeTick();
HWND FindDeepestWindow(POINT ptScreen);
void CaptureColorKey();
// rcOwn is the target's rectangle in its own DPI space, where its DCs are
// addressed.
void RefreshReport(HWND target, const RECT &rcOwn);
void ZOrderCensus();

// The probe: the timer tick that follows the cursor, the search for the
// target, the facts gathered about it and their publication.
#pragma once

#include "platform/win32.h"

void ProbeTick();
HWND FindDeepestWindow(POINT ptScreen);
void CaptureColorKey();
void RefreshReport(HWND target);
void ZOrderCensus();

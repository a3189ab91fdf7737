// The probe: the timer tick that follows the cursor, the search for the
// target, the facts gathered about it and their publication.
#pragma once

#include "platform/win32.h"

void ProbeTick();
HWND FindDeepestWindow(POINT ptScreen);
// Whether a screen point lies in a window's region: 1 or 0, -1 where it has
// none. The window sets its region in its own DPI space, from its top-left
// corner, so the point is tested at its offset from rcWindow (the window's
// rectangle as the panel sees it) mapped into that space. Read into the
// state's scratch region.
LONG RegionHit(HWND window, const RECT &rcWindow, POINT ptScreen);
void CaptureColorKey();
// rcWindow is the target's rectangle as the panel sees it, rcOwn the same
// in the target's own DPI space, where its DCs are addressed; the tick reads
// both once.
void RefreshReport(HWND target, const RECT &rcWindow, const RECT &rcOwn);
void ZOrderCensus();

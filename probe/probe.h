// The probe: the timer tick that follows the cursor, the search for the
// target, the facts gathered about it and their publication.
#pragma once

#include "platform/win32.h"

void ProbeTick();
HWND FindDeepestWindow(POINT ptScreen);
// A window's region, read into the state's scratch region; false where the
// window has none.
bool ReadRegion(HWND window);
// Whether a screen point lies in the region last read. The window sets its
// region in its own DPI space, from its top-left corner, so the point is
// tested at its offset from rcWindow (the window's rectangle as the panel
// sees it) mapped into rcOwn (the same in that space).
bool InReadRegion(POINT ptScreen, const RECT &rcWindow, const RECT &rcOwn);
void CaptureColorKey();
// rcWindow is the target's rectangle as the panel sees it, rcOwn the same
// in the target's own DPI space, where its DCs are addressed; the tick reads
// both once.
void RefreshReport(HWND target, const RECT &rcWindow, const RECT &rcOwn);
void ZOrderCensus();

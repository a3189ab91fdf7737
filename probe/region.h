// A window's region, read into the state's scratch region and tested at a
// point of the screen.
#pragma once

#include "platform/win32.h"

// False where the window has none.
bool ReadRegion(HWND window);
// Whether a screen point lies in the region last read. The window sets its
// region in its own DPI space, from its top-left corner, so the point is
// tested at its offset from rcWindow (the window's rectangle as the panel
// sees it) mapped into rcOwn (the same in that space).
bool InReadRegion(POINT ptScreen, const RECT &rcWindow, const RECT &rcOwn);

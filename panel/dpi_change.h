// The panel moved to a monitor of another scale (WM_DPICHANGED).
#pragma once

#include "platform/win32.h"

// Where the system lays the dialog out anew (per-monitor V2), it is left
// to it; elsewhere the panel lays its controls out from its template at the
// new dpi, in the dialog font made for that dpi, and takes the window
// rectangle that the system suggests. Either way the picture is placed
// again for the new dpi once the layout is done.
void FollowDpiChange(HWND panel, WPARAM wParam, LPARAM lParam);

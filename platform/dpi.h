// A window's own DPI space: the coordinates in which its device contexts
// (GetDC, GetWindowDC) are addressed, and in which its own thread sees it.
// A window that is not DPI aware draws at 96 dpi into a surface that the
// system stretches to its monitor's scale, so on a scaled display its space
// is smaller than the physical one the panel sees. The calling thread enters
// that space for the calls that take or give coordinates of such a DC, and
// leaves it straight after, so that nothing else it does sees them. Where
// the thread cannot enter it (before Windows 10 1607, which has no
// per-thread DPI contexts, or where the system refuses the window's
// context), the thread stays as it is and 0 is returned.
#pragma once

#include "platform/win32.h"

DPI_AWARENESS_CONTEXT EnterDpiSpaceOf(HWND window);
void LeaveDpiSpace(DPI_AWARENESS_CONTEXT previous);
// A window's rectangle in the DPI space of window space (its own, or its
// top-level window's); all zeros when it has none. Where the thread cannot
// enter that space, the physical rectangle is mapped into it through its
// corners, as the older systems' calls map a point of a window.
RECT WindowRectInSpaceOf(HWND window, HWND space);
RECT WindowRectInOwnSpace(HWND window);
// The dpi a window is shown at: its own, which follows its monitor, from
// Windows 10 1607 on; before, the system's, read from a DC of the window.
UINT DpiOfWindow(HWND window, HDC dc);
// Whether the system lays a dialog out anew for the dpi of a monitor of
// another scale (WM_DPICHANGED): only in a per-monitor V2 context, Windows
// 10 1703 on. A per-monitor (version 1) dialog, Windows 8.1 to 10 1607,
// keeps the layout it was made with, and its program lays it out.
bool SystemLaysOutDialogAnew(HWND dialog);
// Keeps the dialog manager from sizing, moving or laying out a window of the
// dialog class when its dpi changes (SetDialogDpiChangeBehavior,
// DDC_DISABLE_ALL), from Windows 10 1703 on; before, it does none of that.
void KeepDialogOutOfDpiChanges(HWND dialog);

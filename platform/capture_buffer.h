// The capture buffer: the memory DC and bitmap that the last capture drew
// into, of the target's size in its own DPI space. The capture methods and
// the layered projection each draw into a fresh one, which drops the last;
// shut-down drops it for good. A capture or projection runs with
// PanelState::capturing set, and one asked for meanwhile is not made: it
// would drop the buffer being drawn into.
#pragma once

#include "platform/win32.h"

// Puts the buffer's first bitmap back, deletes its DC and bitmap and clears
// their handles; with no buffer the calls fail quietly.
void DropCapture();

// Drops the buffer and makes a fresh one for the target; false when none
// could be made, after the capture has been abandoned: its result reads 0,
// and the panel shows no picture.
bool RenewCapture();

// The default window procedure's WM_PRINT of the target into the buffer;
// returns what it returned.
DWORD PrintByDefaultProc();

// The watch over a run: Esc, a hand on the mouse, or Ctrl+C, Ctrl+Break or
// closing the console asks the run to stop, and the program's own moves of
// the cursor are told apart from the user's.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// While the watch is on, Esc (kept from every window, so that the panel
// never takes it for its Cancel) or a move of the mouse by hand asks the
// run to stop; so do Ctrl+C and Ctrl+Break in its console, until
// EndConsoleWatch. The program's own moves of the cursor go through
// PlaceCursor, which the watch does not count. The hooks run on a thread
// of their own, so that they answer at once however long this thread is
// held.
bool StartWatch();
void EndWatch();
// Closing the console ends the program a few seconds after asking it to
// stop; EndConsoleWatch, once everything is put back, lets it end.
void EndConsoleWatch();
bool StopAsked();
const char *WhyStopped();  // "Esc was pressed", "the mouse was moved by hand", ..., or ""
void PlaceCursor(POINT pt);

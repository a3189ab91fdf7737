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
// What asks the run to stop besides Ctrl+C.
enum class StopOn {
  // The atlas: any Esc, kept from every window, or a move of the mouse by
  // hand.
  kEscOrHand,
  // The tests' download: an Esc from the keyboard, kept from every window.
  // The tests' own Esc passes to the windows it is meant for: one given
  // through SendInput, and one a test gives through the X server under Wine,
  // which it announces by setting testsEsc (an auto-reset event) first.
  kUsersEsc,
};
bool StartWatch(StopOn on = StopOn::kEscOrHand, HANDLE testsEsc = 0);
void EndWatch();
// Closing the console ends the program a few seconds after asking it to
// stop; EndConsoleWatch, once everything is put back, lets it end.
void EndConsoleWatch();
bool StopAsked();
const char *WhyStopped();  // "Esc was pressed", "the mouse was moved by hand", ..., or ""
void PlaceCursor(POINT pt);

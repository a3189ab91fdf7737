// The watch over a run: Esc, a hand on the mouse, or Ctrl+C, Ctrl+Break or
// closing the console asks the run to stop, and the program's own moves of
// the cursor are told apart from the user's.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// While the watch is on, Esc (kept from every window, so that the panel
// never takes it for its Cancel), and a move of the mouse by hand where
// the program says so, asks the run to stop; so do Ctrl+C and Ctrl+Break in its console, until
// EndConsoleWatch. The program's own moves of the cursor go through
// PlaceCursor, which the watch does not count. The hooks run on a thread
// of their own, so that they answer at once however long this thread is
// held.
// What asks the run to stop besides Ctrl+C, as the program that watches
// chooses: the atlas stops at any Esc and at a hand on the mouse; the
// tests' download only at the user's own Esc, its tests' Esc passing to
// the windows they are meant for.
struct WatchPolicy {
  // A move of the mouse by hand, or a click, stops the run.
  bool handStops;
  // An Esc that is not the user's, let through to the windows: 0 where
  // every Esc is the user's. Called on the hooks' thread, with the hook's
  // key and message.
  bool (*escLetThrough)(const KBDLLHOOKSTRUCT *key, WPARAM message);
};
bool StartWatch(const WatchPolicy &policy);
void EndWatch();
// Closing the console ends the program a few seconds after asking it to
// stop; EndConsoleWatch, once everything is put back, lets it end.
void EndConsoleWatch();
bool StopAsked();
const char *WhyStopped();  // "Esc was pressed", "the mouse was moved by hand", ..., or ""
void PlaceCursor(POINT pt);

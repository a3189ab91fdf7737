// The atlas program's fixed waits, in one table: how long it waits for
// each thing, and why so long (the waits of the library it shares with the
// tests are beside the code that waits, in borrow/). A wait for a condition is a bound: it ends
// as soon as the condition holds, and the bound is reached only where the
// thing waited for never comes. A pause is spent in full.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "core/ids.h"

// --- The processes started (atlas/panel_link.cpp, atlas/scenes.cpp)

// A started process's first window to show: the panel's, a scene's,
// notepad's. A 32-bit panel started under emulation takes long to show.
const DWORD kWindowShowsMs = 60000;
// A process ended by TerminateProcess (the panel, a scene) to be gone.
// A bound for a slow machine.
const DWORD kProcessEndsMs = 10000;

// --- The panel (atlas/panel_link.cpp)

// The panel's first report, once its window shows. A bound for a slow
// machine.
const DWORD kFirstReportMs = 10000;
// The panel to exit after WM_CLOSE; a panel that has not is ended.
const DWORD kPanelClosesMs = 10000;
// The report counts as settled once it stayed the same for three of the
// panel's ticks.
const DWORD kReportSettledMs = 3 * PROBE_PERIOD_MS;
// A report that keeps changing is taken as it is after this; the tick run
// first has as long to be taken.
const DWORD kReportSettlesWithinMs = 5000;
// The report to show the cursor where the atlas placed it. The cursor is
// placed again at every look, as Wine may put it back where the X pointer
// was when a window appears.
const DWORD kCursorShownMs = 10000;
// The report to name the target the cursor points at.
const DWORD kTargetNamedMs = 5000;
// A message that sets one of the panel's controls (the pin's box) to be
// handled; a panel that has not handled it by then does not answer, and
// the run ends saying so.
const DWORD kControlSetMs = 5000;

// --- The measuring (atlas/measure.cpp)

// A click on a capture button that has not returned by then is blocked on
// its target.
const DWORD kClickBlockedMs = 3000;
// After a blocked click, the scene's process ended: the panel to answer
// again, asked every kPanelAnswerMs.
const DWORD kPanelFreedMs = 20000;
// One asking whether the panel answers a message.
const DWORD kPanelAnswerMs = 100;
// The pumping between two reads of the display; a scene has finished
// painting once two reads in a row agree (twenty reads at most).
const DWORD kDisplayReadStepMs = 100;

// --- The scenes (atlas/scenes.cpp)

// A pause in the scene's own process between making its windows and
// saying that they show, its messages pumped meanwhile.
const DWORD kSceneMadePauseMs = 150;
// Notepad's new window to show. Shorter than a scene's: a notepad that
// opens a tab in a window already open (Windows 11's) shows no new window
// at all, and its cells are then not measured.
const DWORD kNotepadShowsMs = 20000;
// A pause, this program's messages pumped, after notepad is moved into
// place and before the atlas reads where its window now lies.
const DWORD kNotepadPlacedPauseMs = 300;
// Past the time after which the system counts a window that takes no
// messages as hung (5 s).
const DWORD kHungAfterMs = 5300;
// A scene's window to answer before its own place is put back: one that
// does not is left where it is.
const DWORD kSceneAnswersMs = 1000;
// A scene to close after WM_CLOSE (its process to end, or its window to go,
// where this program did not start the process); a process that has not
// ended by then is ended.
const DWORD kSceneClosesMs = 3000;

// --- The X display (atlas/display.cpp)

// ImageMagick's import to read the X display and write its file. A bound
// for a slow machine.
const DWORD kImportMs = 10000;

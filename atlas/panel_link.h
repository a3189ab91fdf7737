// The panel the atlas drives: lumipane.exe from the atlas's own folder,
// started as a process the atlas keeps, and worked as its user works it
// through the shared driver, within the atlas's bounds (atlas/waits.h).
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "borrow/panel_driver.h"

struct PanelLink {
  PanelDriver driver;
  PROCESS_INFORMATION process = {};
};

// The panel this program drives: lumipane.exe in its own folder.
std::string PanelPath();

// Starts the panel and waits for its window and first report; on failure
// says why in *why, and leaves no process behind.
bool StartPanel(PanelLink *panel, std::string *why);
// WM_CLOSE, and the process ended if it has not exited within kPanelClosesMs;
// returns its exit code.
DWORD ClosePanel(PanelLink *panel);

// The report's result field of the report settled after one more tick:
// "1" for " rv: 1".
std::string ReportedValue(const PanelLink &panel);

// The target pinned or let go, as the "Is hWnd fixed" box does it; false
// when the panel did not take it within kControlSetMs.
bool PinPanel(const PanelLink &panel, bool pinned);
// Points at pinAt until the report names target, pins it, and moves the
// cursor to rest. Where it could not, why says at which step, or that the
// panel stopped answering, which ends every later pin too.
enum class Pinned { kYes, kNo, kPanelSilent };
Pinned PinTarget(const PanelLink &panel, HWND target, POINT pinAt, POINT rest, std::string *why);

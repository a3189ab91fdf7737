// The panel the atlas drives: lumipane.exe from the atlas's own folder,
// started as a process of its own and worked as its user works it, through
// its controls and its report.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

struct PanelLink {
  HWND window = 0;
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

std::string PanelReport(const PanelLink &panel);
// The report once one more tick has run and it stayed the same for three
// ticks' time.
std::string SettledReport(const PanelLink &panel);
// The report's result field, "rv: 1" as " rv: 1", of the settled report.
std::string ReportedValue(const PanelLink &panel);

// The cursor at pt until the report shows it there.
bool PointPanelAt(const PanelLink &panel, POINT pt);
// The target pinned or let go, as the "Is hWnd fixed" box does it; false
// when the panel did not take it within kControlSetMs.
bool PinPanel(const PanelLink &panel, bool pinned);
// Points at pinAt until the report names target, pins it, and moves the
// cursor to rest. Where it could not, why says at which step, or that the
// panel stopped answering, which ends every later pin too.
enum class Pinned { kYes, kNo, kPanelSilent };
Pinned PinTarget(const PanelLink &panel, HWND target, POINT pinAt, POINT rest, std::string *why);
// Has the panel run the control's command, as a click of the button does;
// false when the panel had not run it within timeoutMs (it is then blocked
// on something).
bool ClickControl(const PanelLink &panel, int id, DWORD timeoutMs);
// Whether the panel answers a message within timeoutMs.
bool PanelAnswers(const PanelLink &panel, DWORD timeoutMs);

// Windows of another process for the walks to wander over, as a person's
// desktop has them: the test program, started with one of these switches,
// makes them and runs only them until they are closed.
#pragma once

#include "tests/windows/harness.h"

// Three windows side by side below the panel, the third with a child
// control, each in a colour of its own.
extern const char kWalkWindowsSwitch[];
extern const char *const kWalkWindowCaptions[3];
extern const COLORREF kWalkWindowColours[3];
extern const COLORREF kWalkControlColour;
const int kWalkControlId = 77;

// A window over a given rectangle, shown as a new window is (activated), and
// a second one there that stays hidden until the test shows it, both in
// kCoverColour: "--walk-cover LEFT TOP RIGHT BOTTOM".
extern const char kWalkCoverSwitch[];
extern const char kCoverCaption[];
extern const char kHiddenCoverCaption[];
extern const COLORREF kCoverColour;

// A program's main window beside the panel, and then its top-most window
// over a given rectangle, in kTopMostColour, made hidden and shown once set
// up, as a program opens one: "--walk-top-most LEFT TOP RIGHT BOTTOM".
extern const char kWalkTopMostSwitch[];
extern const char kTopMostMainCaption[];
extern const char kTopMostCaption[];
extern const COLORREF kTopMostColour;

// The windows a person's desktop already has when the tests start, for
// trying the suites on such a desktop (scripts/tests-download-run.sh): an
// ordinary one, and a small top-most one in the work area's top-left
// corner, clear of the panel and the tests' windows: "--users-windows".
extern const char kUsersWindowsSwitch[];

// Posted to any of the windows: the process stops answering for wParam
// milliseconds, as a busy program does.
const UINT kWalkFreezeMessage = WM_APP + 7;

// Runs the windows a switch asks for; -1 when the arguments ask for none.
int RunWalkWindows(int argc, char **argv);

// The process, started from a test, and its windows once they are up.
class WalkWindows {
 public:
  ::testing::AssertionResult StartRow();
  ::testing::AssertionResult StartCover(const RECT &over);
  ::testing::AssertionResult StartTopMost(const RECT &over);
  ~WalkWindows() { process_.End(top[0] ? top[0] : top[1], 3000); }
  // The process stops answering for ms milliseconds, from now.
  void Freeze(DWORD ms) const { PostMessageA(top[0], kWalkFreezeMessage, ms, 0); }
  HWND top[3] = {0, 0, 0};  // the row, the cover and the hidden cover, or the top-most window and its program's main window
  HWND control = 0;

 private:
  ::testing::AssertionResult Start(const std::string &arguments, const char *const *captions,
                                   int count);
  ChildProcess process_;
};

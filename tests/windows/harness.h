// What the suites share, under Wine and on Windows: the real panel started
// and driven within the tests' bounds (the shared driver, borrow/), the
// report read back, and windows for the panel to inspect.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "atlas/display.h"
#include "borrow/files.h"
#include "borrow/panel_driver.h"
#include "borrow/system.h"
#include "borrow/waits.h"
#include "borrow/window_text.h"
#include "core/ids.h"
#include "probe/report_reader.h"
#include "tests/windows/wine_differences.h"

std::string ClassOf(HWND window);

// The pieces of text between the delimiters.
std::vector<std::string> Split(const std::string &text, const char *delimiter);

struct ClipboardPicture;

// A top-level window of the test process that paints itself in one colour
// (on WM_PAINT and WM_PRINTCLIENT), at a place away from the panel.
struct TargetOptions {
  const char *text = "LUMIPANE test target";
  DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  DWORD exStyle = 0;
  RECT rect = {80, 480, 380, 700};
  COLORREF colour = RGB(40, 120, 200);
  HWND parent = 0;
  int id = 0;
  const char *className = 0;  // 0: the test's own class
};

// What both ways of running the panel share: the shared driver, within
// the tests' bounds, and the user's ways of reading and driving the panel.
// A helper that waits and runs out of time reports the failure at the line
// that called it, saying what it waited for.
class TestedPanel : public PanelDriver {
 public:
  // The report made after everything the test did so far (the driver's
  // settled report), which must stay the same for stableMs.
  std::string StableReport(DWORD stableMs = 400, DWORD timeoutMs = 5000,
                           const char *file = __builtin_FILE(), int line = __builtin_LINE()) const;
  bool Tick(DWORD timeoutMs = 5000) const { return PanelDriver::Tick(timeoutMs); }
  LRESULT Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0); }
  // A point of the free strip at the panel's right edge, clear of every
  // control: where the cursor makes the panel its own target.
  POINT FreePoint() const;
  // A click on a panel control, as the user makes it; returns when the
  // panel has run the control's command.
  void Click(int id) const;
  // WM_COMMAND from control id, as the control sends it, without the
  // control's own state changing first.
  void Command(int id) const { PanelDriver::Command(id, INFINITE); }
  // A check box's state set as the program sets it, without a notification.
  void SetChecked(int id, bool checked) const { PanelDriver::SetChecked(id, checked, INFINITE); }
  void Pin(bool pinned) const { SetChecked(IDC_HWND_FIXED, pinned); }
  // The trackbar moved to position, and the panel told of it.
  void MoveTrackbar(int position) const;
  // A mouse message over the panel's free client area, in client
  // coordinates, with the left button down except for WM_LBUTTONUP.
  void Mouse(UINT message, int x, int y) const;
  // Moves the cursor and waits until the report shows it there.
  ::testing::AssertionResult PointAt(POINT pt) const;
  // A line of the settled report, "" past its end.
  std::string ReportLine(size_t index, const char *file = __builtin_FILE(),
                         int line = __builtin_LINE()) const;
  // The "rv" field of the settled report: "1A2B" for " rv: 1A2B".
  std::string ReportedResult(const char *file = __builtin_FILE(), int line = __builtin_LINE()) const;
  // A new target window under the cursor, pinned, and the cursor moved away
  // from it, as when the user goes over to the panel.
  HWND PinnedTarget(const TargetOptions &options = TargetOptions(),
                    const char *file = __builtin_FILE(), int line = __builtin_LINE()) const;
  // The panel pinned as its own target, given WS_EX_LAYERED and then the
  // layered call (IDC_SETLAYERED or IDC_UPDATELAYERED) by its own controls.
  ::testing::AssertionResult LayerItself(int call) const;
};

// A program a test starts as a process of its own. However the test ends,
// the process does not outlive it: End asks its window to close, waits, and
// ends the process if it is still there.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;
  ~ChildProcess() { End(0, 0); }
  // Starts commandLine (path 0: the program it names first), its standard
  // output and error into output when given (an inheritable handle); a
  // failure says why.
  ::testing::AssertionResult Start(const char *path, const std::string &commandLine,
                                   HANDLE output = 0);
  // Waits for the process to end, pumping meanwhile; its exit code, or
  // STILL_ACTIVE.
  DWORD WaitForExit(DWORD timeoutMs) const;
  // WM_CLOSE to window (none for 0), up to waitMs for the process to end,
  // then the process ended if it is still running.
  void End(HWND window, DWORD waitMs);
  DWORD pid() const { return info_.dwProcessId; }
  const PROCESS_INFORMATION &info() const { return info_; }

 private:
  PROCESS_INFORMATION info_ = {};
};

// Ends every process a ChildProcess started that is still running: for a
// test ended past its time limit, whose own clean-up never runs.
void EndEveryChildProcess();

// The real lumipane.exe, started next to this test program.
class PanelProcess : public TestedPanel {
 public:
  ~PanelProcess();
  // Starts the program (a test's build of it where named), with arguments
  // if given, and waits for its panel and first report; a failure says how
  // far it got.
  ::testing::AssertionResult Start(const std::string &arguments = "", const char *program = "lumipane.exe");
  // WM_CLOSE; waits for the process and returns its exit code.
  DWORD Close();
  // Waits for the process to end; its exit code, or STILL_ACTIVE.
  DWORD WaitForExit(DWORD timeoutMs) const { return process_.WaitForExit(timeoutMs); }
  DWORD pid() const { return process_.pid(); }
  // The capture the panel put on the clipboard; a bitmap offered but not
  // readable is a failure.
  ClipboardPicture ReadCapture() const;

 private:
  ChildProcess process_;
};

// Starts the panel for each test and closes it after.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  PanelProcess app;
};

HWND CreateTarget(const TargetOptions &options = TargetOptions());
// A target made layered from the start, WS_EX_LAYERED among its styles.
TargetOptions LayeredTarget();

// Windows 10 1607's per-thread and per-window DPI calls, looked up at run
// time so that the test programs start on Windows 7 too; each 0 where the
// system has none.
struct DpiCalls {
  DPI_AWARENESS_CONTEXT(WINAPI *setThreadContext)(DPI_AWARENESS_CONTEXT);
  DPI_AWARENESS_CONTEXT(WINAPI *windowContext)(HWND);
  DPI_AWARENESS(WINAPI *awarenessOf)(DPI_AWARENESS_CONTEXT);
  BOOL(WINAPI *sameContexts)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
};
const DpiCalls &Dpi();

// The test program sees the screen as the panel does, in physical pixels,
// on a scaled display too: per-monitor aware (V2 where the system has it,
// else V1, else system-aware before Windows 8.1). main() makes it so.
void SeePhysicalPixels();

// A target window made by a DPI-unaware thread in a process of its own, so
// that the display's scale, which a process reads when it starts, applies to
// it: the test program started with kUnawareTargetSwitch runs only this,
// making the window at kUnawareTargetRect (logical) until it is closed.
extern const char kUnawareTargetSwitch[];
extern const RECT kUnawareTargetRect;
// Posted to the unaware target: it gives itself a window region, the left
// half of its window in its own coordinates.
const UINT kUnawareTargetHalfRegionMessage = WM_APP + 9;
int RunUnawareTarget();
// The unaware target paints its client in four quarters of their own
// colours, split at its middle, so that a picture or a pixel shows which
// part of the window it came from. The colour at a point of a client of
// that size; CLR_INVALID outside it.
COLORREF QuarterColour(POINT client, SIZE clientSize);
// A window class of the test's own, for targets that answer some message
// in their own way, registered once; painted grey. Returns its name.
const char *TestClass(const char *name, WNDPROC proc, UINT style = 0);
const char *TargetClassName();

// The panel process's ring, found by its caption.
HWND RingOf(const PanelProcess &app);

// A rectangle grown by `by` on every side, as the ring outlines its target.
RECT Inflated(RECT rc, int by);

// Where on screen a window's client point lies.
POINT ClientPointOnScreen(HWND window, int x, int y);

// Where the client's top-left corner lies inside the window rectangle.
POINT ClientOffset(HWND window);


// Input as the user gives it, through SendInput.
void ClickAt(POINT pt);  // left button
void HoldKey(WORD key, bool down);

// A point of the primary monitor's work area clear of the panel and of
// every window the tests place, whatever the screen's size and wherever
// the taskbar lies: near its bottom-right corner, away by `away` steps of
// 10 pixels so that a test can go to a second such point and see the
// cursor move.
POINT AwayFromTheTargets(int away = 0);

// "" where the display is at 100 % (96 dpi), as the test program, which
// sees physical pixels, reads it; elsewhere why a test whose figures are
// the panel's layout at 100 % (the picture starting at 330,10) is skipped.
std::string LayoutAt96DpiMissing();

// The centre of a window on screen.
POINT CentreOf(HWND window);

COLORREF ScreenPixel(POINT pt);

// Pixels of a rectangle, row by row.
struct Picture {
  SIZE size = {0, 0};
  std::vector<COLORREF> pixels;
  COLORREF at(int x, int y) const {
    return x >= 0 && y >= 0 && x < size.cx && y < size.cy ? pixels[y * size.cx + x] : CLR_INVALID;
  }
};

// What the user sees in a rectangle of the screen, read as the atlas
// program reads it: from the X display itself. Under Wine's virtual desktop the screen DC misses what a window
// shows through its own surface (a picture given by UpdateLayeredWindow,
// drawing into a kept window DC); elsewhere it is read from the screen DC.
// CLR_INVALID where the rectangle lies off the screen; an empty picture
// when the display could not be read.
Picture DisplayArea(RECT rc);
COLORREF DisplayPixel(POINT pt);  // CLR_INVALID when it could not be read

// Lets the panel take the keyboard, as a click on its caption would.
void ActivatePanel(HWND panel);

// Text on the clipboard, to see whether a command leaves it alone.
void PutTextOnClipboard(const char *text);
std::string ClipboardText();  // "" when it holds none

SIZE WindowSize(HWND window);

// A window's layered attributes as GetLayeredWindowAttributes gives them;
// ok is false where it has none (or is not layered).
struct Attributes {
  BOOL ok;
  COLORREF key;
  BYTE alpha;
  DWORD flags;
};
Attributes LayeredAttributes(HWND window);

// A file of the project's own (name: "VERSION", "docs\\atlas\\wine8.tsv"):
// the test program lies in build/<architecture>/ of a checkout, or in
// <architecture>\ of the tests' download, which carries such files beside
// its build folders. "" where neither has it.
std::string ProjectFile(const std::string &name);

// The report's handle field as line 4 shows it, " hw:  000200C4", and
// whether a report names window as its target.
std::string ReportedHandle(HWND window);
bool ReportNames(const std::string &report, HWND window);

// The clipboard's CF_BITMAP, read back in this process.
struct ClipboardPicture : Picture {
  bool present = false;   // the clipboard offers the format
  bool readable = false;  // and this process could read the bitmap
};
ClipboardPicture ReadClipboard();
void EmptyTheClipboard();

// In the tests' download, whose launcher names a results file in
// LUMIPANE_RESULTS, the report goes to the project: a failure there names
// another program's window by its class and process only, never by its
// title, which may say what the user is doing. A window is the test's own
// where it belongs to this process or to one the test started.
bool InTheDownload();
bool OwnWindow(HWND window);
// A window as a failure names it: its handle, class and process, shown or
// hidden, and its title where the window is the test's own or the run is
// not the download's.
std::string Described(HWND window);
// A panel report as a failure shows it: in the download, the last line,
// its target's title, is left out where the target is not the test's own.
std::string Shown(const std::string &report);

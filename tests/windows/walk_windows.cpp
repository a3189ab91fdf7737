#include "tests/windows/walk_windows.h"

#include <stdlib.h>
#include <string.h>

const char kWalkWindowsSwitch[] = "--walk-windows";
const char *const kWalkWindowCaptions[3] = {"LUMIPANE walk 1", "LUMIPANE walk 2", "LUMIPANE walk 3"};
const COLORREF kWalkWindowColours[3] = {RGB(40, 120, 200), RGB(200, 90, 40), RGB(60, 170, 90)};
const COLORREF kWalkControlColour = RGB(230, 210, 60);

const char kWalkCoverSwitch[] = "--walk-cover";
const char kCoverCaption[] = "LUMIPANE cover";
const char kHiddenCoverCaption[] = "LUMIPANE hidden cover";
const COLORREF kCoverColour = RGB(201, 13, 227);
const char kUsersWindowsSwitch[] = "--users-windows";

const char kWalkTopMostSwitch[] = "--walk-top-most";
const char kTopMostMainCaption[] = "LUMIPANE top-most's program";
const char kTopMostCaption[] = "LUMIPANE top-most";
const COLORREF kTopMostColour = RGB(17, 201, 190);

namespace {

// How long a program takes to set its top-most window up between making
// it and showing it: long enough for several of the panel's ticks.
const DWORD kTopMostSetUpMs = 1000;

// Below the panel, which opens in the upper middle of the screen.
const RECT kRowRects[3] = {{40, 520, 330, 740}, {360, 520, 650, 740}, {680, 520, 970, 740}};

HWND MakeWindow(const char *caption, const RECT &rect, COLORREF colour, DWORD style,
                HWND parent = 0, int id = 0) {
  TargetOptions o;
  o.text = caption;
  o.rect = rect;
  o.colour = colour;
  o.style = style;
  o.parent = parent;
  o.id = id;
  return CreateTarget(o);
}

int RunUntilClosed(HWND main) {
  MSG msg;
  while (IsWindow(main) && GetMessageA(&msg, 0, 0, 0) > 0) {
    if (msg.message == kWalkFreezeMessage) {
      Sleep(static_cast<DWORD>(msg.wParam));
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

}  // namespace

int RunWalkWindows(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], kWalkWindowsSwitch) == 0) {
    HWND row[3];
    for (int i = 0; i < 3; ++i)
      row[i] = MakeWindow(kWalkWindowCaptions[i], kRowRects[i], kWalkWindowColours[i],
                          WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    MakeWindow("LUMIPANE walk control", RECT{60, 40, 180, 110}, kWalkControlColour,
               WS_CHILD | WS_VISIBLE, row[2], kWalkControlId);
    return RunUntilClosed(row[0]);
  }
  if (argc == 6 && strcmp(argv[1], kWalkCoverSwitch) == 0) {
    RECT over = {atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5])};
    HWND hidden = MakeWindow(kHiddenCoverCaption, over, kCoverColour, WS_OVERLAPPEDWINDOW);
    HWND cover = MakeWindow(kCoverCaption, over, kCoverColour, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetForegroundWindow(cover);
    RunUntilClosed(cover);
    DestroyWindow(hidden);
    return 0;
  }
  if (argc == 6 && strcmp(argv[1], kWalkTopMostSwitch) == 0) {
    HWND main = MakeWindow(kTopMostMainCaption, kRowRects[0], kWalkWindowColours[0],
                           WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TargetOptions o;
    o.text = kTopMostCaption;
    o.rect = RECT{atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5])};
    o.colour = kTopMostColour;
    o.style = WS_OVERLAPPEDWINDOW;
    o.exStyle = WS_EX_TOPMOST;
    HWND topMost = CreateTarget(o);
    Pump(kTopMostSetUpMs);
    // Shown where it was made, first in the z-order: as a program shows a
    // window it has placed, without moving it in the z-order.
    SetWindowPos(topMost, 0, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(topMost);
    RunUntilClosed(topMost);
    DestroyWindow(main);
    return 0;
  }
  if (argc == 2 && strcmp(argv[1], kUsersWindowsSwitch) == 0) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    HWND ordinary = MakeWindow("A user's window", RECT{work.left + 200, work.top + 150, work.left + 600,
                                                        work.top + 450},
                               RGB(120, 120, 60), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TargetOptions o;
    o.text = "A user's top-most window";
    o.rect = RECT{work.left, work.top, work.left + 180, work.top + 120};
    o.colour = RGB(60, 120, 120);
    o.exStyle = WS_EX_TOPMOST;
    CreateTarget(o);
    return RunUntilClosed(ordinary);
  }
  return -1;
}

::testing::AssertionResult WalkWindows::Start(const std::string &arguments,
                                              const char *const *captions, int count) {
  ::testing::AssertionResult started =
      process_.Start(0, "\"" + ThisProgram() + "\" " + arguments);
  if (!started) return started;
  for (int i = 0; i < count; ++i)
    if (!WaitUntil([&] { return (top[i] = FindTopLevel(captions[i])) != 0; }, 30000))
      return ::testing::AssertionFailure() << "no window \"" << captions[i] << "\" within 30 s";
  Pump(300);  // painted
  return ::testing::AssertionSuccess();
}

namespace {

// A rectangle as the windows' program reads it after its switch.
std::string RectArguments(const RECT &rc) {
  return " " + std::to_string(rc.left) + " " + std::to_string(rc.top) + " " +
         std::to_string(rc.right) + " " + std::to_string(rc.bottom);
}

}  // namespace

::testing::AssertionResult WalkWindows::StartRow() {
  ::testing::AssertionResult started = Start(kWalkWindowsSwitch, kWalkWindowCaptions, 3);
  if (started) control = GetDlgItem(top[2], kWalkControlId);
  return started;
}

::testing::AssertionResult WalkWindows::StartTopMost(const RECT &over) {
  const char *const captions[2] = {kTopMostCaption, kTopMostMainCaption};
  ::testing::AssertionResult started =
      Start(std::string(kWalkTopMostSwitch) + RectArguments(over), captions, 2);
  if (started && !WaitUntil([&] { return IsWindowVisible(top[0]) != FALSE; }, 30000))
    return ::testing::AssertionFailure() << "the top-most window was not shown within 30 s";
  return started;
}

::testing::AssertionResult WalkWindows::StartCover(const RECT &over) {
  const char *const captions[2] = {kCoverCaption, kHiddenCoverCaption};
  ::testing::AssertionResult started =
      Start(std::string(kWalkCoverSwitch) + RectArguments(over), captions, 2);
  // The cover asks for the foreground once it is made: given later, it would
  // take the keyboard from the panel after a click had given it. Waited for
  // three seconds at most, for a system that does not give it.
  if (started) WaitUntil([&] { return GetForegroundWindow() == top[0]; }, 3000);
  return started;
}

// The panel moved to a monitor of another scale, told as Windows tells it:
// WM_DPICHANGED with the new dpi and the window rectangle the system
// suggests, sent to the panel and to its ring as the system sends it to
// each top-level window that moves. A process takes its dpi when it starts,
// so the ScaledDisplay suite runs this one in processes of its own, started
// at 96 and at 144 dpi, with all of the system's DPI calls and with only
// Windows 8.1's ("--dpi-calls=8.1"), whose dialog manager lays nothing out
// anew. Started alone it runs at the display's scale.
#include "tests/windows/in_process.h"

#include <string.h>

#include <string>
#include <vector>

#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/win32.h"

namespace {

using ScaleChangeInProcess = InProcessTest;

struct Layout {
  RECT window;
  RECT client;
  std::vector<RECT> controls;  // client coordinates, in z-order
};

Layout LayoutOf(HWND panel) {
  Layout layout;
  GetWindowRect(panel, &layout.window);
  GetClientRect(panel, &layout.client);
  for (HWND control = GetWindow(panel, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    RECT rc;
    GetWindowRect(control, &rc);
    MapWindowPoints(0, panel, reinterpret_cast<POINT *>(&rc), 2);
    layout.controls.push_back(rc);
  }
  return layout;
}

LONG ControlsRight(const Layout &layout) {
  LONG right = 0;
  for (const RECT &rc : layout.controls) right = rc.right > right ? rc.right : right;
  return right;
}

LONG ControlsBottom(const Layout &layout) {
  LONG bottom = 0;
  for (const RECT &rc : layout.controls) bottom = rc.bottom > bottom ? rc.bottom : bottom;
  return bottom;
}

std::string Shown(const RECT &rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + " - " + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom);
}

// The rectangle Windows suggests for a window that moves to a monitor of
// another scale: its corner kept, its size scaled by the two dpis.
RECT Suggested(const RECT &window, LONG from, LONG to) {
  RECT rc = {window.left, window.top, window.left + MulDiv(window.right - window.left, to, from),
             window.top + MulDiv(window.bottom - window.top, to, from)};
  return rc;
}

void TellDpiChanged(HWND window, LONG dpi, const RECT &suggested) {
  RECT rc = suggested;  // the system hands the window a copy it may keep
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&rc));
}

LONG PanelDpi(HWND panel) {
  HDC dc = GetDC(panel);
  LONG dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(panel, dc);
  return dpi;
}

// The height of the font a control draws with.
LONG FontHeightOf(HWND control) {
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  LOGFONTA lf = {};
  if (!font || !GetObjectA(font, sizeof lf, &lf)) return 0;
  return lf.lfHeight;
}

// The picture's place as the report gives it ("ptdc: x,y").
bool ReportedPicture(const InProcessPanel &app, POINT *at) {
  std::string line = app.ReportLine(1);
  size_t field = line.find("ptdc: ");
  long x = 0, y = 0;
  if (field == std::string::npos || sscanf(line.c_str() + field + 6, "%ld,%ld", &x, &y) != 2) return false;
  *at = POINT{x, y};
  return true;
}

// The dialog's layout for the new dpi: the window at the suggested
// rectangle, or larger where that would not hold the dialog, every control inside the client area and clear of every
// control it was clear of, the whole grown or shrunk by the ratio of the
// dpis (within what the font's metrics make of it), in the font for the
// new dpi; the picture right of the controls, at the new dpi's top margin.
void ExpectLaidOutFor(const InProcessPanel &app, const Layout &before, LONG from, LONG to) {
  Layout after = LayoutOf(app.panel());
  RECT suggested = Suggested(before.window, from, to);
  EXPECT_TRUE(after.window.left == suggested.left && after.window.top == suggested.top &&
              after.window.right >= suggested.right && after.window.bottom >= suggested.bottom)
      << "the panel at " << Shown(after.window) << ", suggested " << Shown(suggested);
  ASSERT_EQ(after.controls.size(), before.controls.size());
  for (size_t i = 0; i < after.controls.size(); ++i) {
    const RECT &rc = after.controls[i];
    RECT inside;
    IntersectRect(&inside, &rc, &after.client);
    EXPECT_TRUE(EqualRect(&inside, &rc)) << "control " << i << " at " << Shown(rc)
                                         << " leaves the client area " << Shown(after.client);
    for (size_t j = 0; j < i; ++j) {
      RECT was, is;
      if (IntersectRect(&was, &before.controls[i], &before.controls[j])) continue;
      EXPECT_FALSE(IntersectRect(&is, &rc, &after.controls[j]))
          << "controls " << j << " and " << i << " overlap: " << Shown(after.controls[j]) << " and " << Shown(rc);
    }
  }
  double ratio = static_cast<double>(to) / from;
  double wider = static_cast<double>(ControlsRight(after)) / ControlsRight(before);
  double taller = static_cast<double>(ControlsBottom(after)) / ControlsBottom(before);
  EXPECT_NEAR(wider, ratio, ratio / 10) << "the controls end at " << ControlsRight(before) << " and "
                                        << ControlsRight(after);
  EXPECT_NEAR(taller, ratio, ratio / 10) << "the controls end at " << ControlsBottom(before) << " and "
                                         << ControlsBottom(after);
  EXPECT_EQ(FontHeightOf(app.Control(IDC_REPORT)), -MulDiv(8, to, 72)) << "the report's font";
  POINT picture = {0, 0};
  ASSERT_TRUE(WaitUntil([&] {
    return ReportedPicture(app, &picture) && picture.x > ControlsRight(after);
  })) << "the picture starts at " << picture.x << "," << picture.y << ", the controls end at "
      << ControlsRight(after);
  EXPECT_LE(picture.x - ControlsRight(after), MulDiv(20, to, 96)) << "the picture starts far off";
  EXPECT_EQ(picture.y, MulDiv(10, to, 96));
}

// Told it is on a monitor of another scale, the panel is laid out for it;
// told it is back, it is laid out as the dialog manager laid it out when
// it was made.
TEST_F(ScaleChangeInProcess, ThePanelIsLaidOutForTheNewScaleAndBack) {
  HWND panel = app.panel();
  LONG from = PanelDpi(panel);
  LONG to = from == 96 ? 144 : 96;
  Layout made = LayoutOf(panel);
  TellDpiChanged(panel, to, Suggested(made.window, from, to));
  {
    SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to) + " dpi");
    ExpectLaidOutFor(app, made, from, to);
  }
  TellDpiChanged(panel, from, made.window);
  Layout back = LayoutOf(panel);
  EXPECT_TRUE(EqualRect(&back.window, &made.window)) << Shown(back.window) << " for " << Shown(made.window);
  ASSERT_EQ(back.controls.size(), made.controls.size());
  for (size_t i = 0; i < back.controls.size(); ++i)
    EXPECT_TRUE(EqualRect(&back.controls[i], &made.controls[i]))
        << "control " << i << " at " << Shown(back.controls[i]) << ", made at " << Shown(made.controls[i]);
}

// The ring keeps the size the panel gives it, whatever the dialog manager
// would make of the dialog-class window on a monitor of another scale; and
// it is kept out of such changes where the system has the call for it.
TEST_F(ScaleChangeInProcess, TheRingKeepsItsSize) {
  HWND target = app.PinnedTarget();
  HWND ring = gPanel.hwndFrame;
  RECT expected;
  GetWindowRect(target, &expected);
  InflateRect(&expected, 3, 3);
  ASSERT_TRUE(WaitUntil([&] {
    RECT rc;
    return GetWindowRect(ring, &rc) && EqualRect(&rc, &expected);
  })) << "the ring is not around the target";
  LONG from = PanelDpi(app.panel());
  LONG to = from == 96 ? 144 : 96;
  TellDpiChanged(ring, to, Suggested(expected, from, to));
  RECT after;
  GetWindowRect(ring, &after);
  EXPECT_TRUE(EqualRect(&after, &expected)) << Shown(after) << " where the ring was " << Shown(expected);

  // Windows 10 1703 on: the behaviour the panel set, read back; with only
  // 8.1's calls the panel leaves it at the default. Before 1703, and under
  // Wine, there is no such call.
  typedef int(WINAPI * GetBehaviour)(HWND);
  GetBehaviour getBehaviour = reinterpret_cast<GetBehaviour>(
      reinterpret_cast<void (*)()>(User32Proc("GetDialogDpiChangeBehavior")));
  if (RunningOnWine()) EXPECT_EQ(getBehaviour != 0, !WineDiffers(kNoDialogDpiChangeBehavior));
  if (getBehaviour) {
    bool offered = !strstr(GetCommandLineA(), " --dpi-calls=8.1");
    EXPECT_EQ(getBehaviour(ring), offered ? DDC_DISABLE_ALL : DDC_DEFAULT);
  }
  DestroyWindow(target);
}

}  // namespace

// The highlight ring, seen from outside: it outlines the pinned target in
// the chosen colour, follows it while hidden, and never grows around itself.
#include "tests/windows/harness.h"

namespace {

using Ring = PanelTest;

void ClickStatic(const PanelProcess &app, int id) { ClickAt(CentreOf(app.Control(id))); }

bool SameRect(const RECT &a, const RECT &b) { return EqualRect(&a, &b) != 0; }

TEST_F(Ring, OutlinesThePinnedTargetInTheChosenColour) {
  HWND target = CreateTarget();
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.StableReport();
  app.Pin(true);
  HWND frame = RingOf(app);
  ASSERT_TRUE(frame);
  RECT rt;
  GetWindowRect(target, &rt);
  RECT rf;
  GetWindowRect(frame, &rf);
  EXPECT_TRUE(SameRect(rf, Inflated(rt, 3)));
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(frame, rgn), ERROR);
  EXPECT_TRUE(PtInRegion(rgn, 1, 1));
  EXPECT_TRUE(PtInRegion(rgn, 2, (rf.bottom - rf.top) / 2));
  EXPECT_FALSE(PtInRegion(rgn, 3, 3));
  EXPECT_FALSE(PtInRegion(rgn, (rf.right - rf.left) / 2, (rf.bottom - rf.top) / 2));
  DeleteObject(rgn);

  EXPECT_FALSE(IsWindowVisible(frame));
  // A point of the top edge and one of the left edge.
  std::vector<POINT> onRing = {{(rf.left + rf.right) / 2, rf.top + 1},
                               {rf.left + 1, (rf.top + rf.bottom) / 2}};
  const POINT leftEdge = onRing.back();
  const COLORREF behindLeftEdge = ScreenPixel(leftEdge);  // the ring is hidden
  bool leftEdgeCut = WineDiffers(kRingLeftEdgeCut);
  if (leftEdgeCut) onRing.pop_back();
  struct Choice {
    int id;
    COLORREF colour;
  };
  const Choice choices[] = {{IDC_FRAME_BLACK, RGB(0, 0, 0)},
                            {IDC_FRAME_WHITE, RGB(255, 255, 255)},
                            {IDC_FRAME_KEY, RGB(255, 255, 0)}};
  for (const Choice &c : choices) {
    ClickStatic(app, c.id);
    for (const POINT &pt : onRing)
      EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(pt) == c.colour; }, 2000))
          << c.id << " at " << pt.x << "," << pt.y << ": " << std::hex << ScreenPixel(pt);
    // Shown with the top edge, the cut left edge shows what lies behind.
    if (leftEdgeCut) EXPECT_EQ(ScreenPixel(leftEdge), behindLeftEdge) << c.id;
    EXPECT_TRUE(IsWindowVisible(frame)) << c.id;
  }
  ClickStatic(app, IDC_FRAME_NONE);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(frame); }, 2000));
  DestroyWindow(target);
}

// The ring follows its target, whether the report changes with it or not:
// moved from under the cursor, the report tells; moved by a few pixels
// under it, only the DC's origin in the report may tell; resized from its
// bottom right corner, nothing in it does.
TEST_F(Ring, HiddenFollowsAMovedOrResizedTargetAndShowsInPlace) {
  struct Change {
    const char *what;
    int dx, dy, dcx, dcy;
  };
  const Change changes[] = {{"moved from under the cursor", 70, 40, 0, 0},
                            {"moved", 7, 5, 0, 0},
                            {"resized", 0, 0, 60, 40}};
  for (const Change &c : changes) {
    HWND target = CreateTarget();
    ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40))) << c.what;
    app.StableReport();
    app.Pin(true);
    HWND frame = RingOf(app);
    RECT rt, rf;
    GetWindowRect(target, &rt);
    SetWindowPos(target, 0, rt.left + c.dx, rt.top + c.dy, rt.right - rt.left + c.dcx,
                 rt.bottom - rt.top + c.dcy, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(target, &rt);
    EXPECT_TRUE(WaitUntil([&] {  // while hidden, within a few ticks
      GetWindowRect(frame, &rf);
      return SameRect(rf, Inflated(rt, 3));
    }, 2000)) << c.what << ": the ring lies at " << rf.left << "," << rf.top << "," << rf.right
              << "," << rf.bottom;
    EXPECT_FALSE(IsWindowVisible(frame)) << c.what;
    app.Command(IDC_FRAME_BLACK);
    EXPECT_TRUE(IsWindowVisible(frame)) << c.what;
    GetWindowRect(frame, &rf);
    EXPECT_TRUE(SameRect(rf, Inflated(rt, 3))) << c.what;
    app.Command(IDC_FRAME_NONE);
    app.Pin(false);
    DestroyWindow(target);
  }
}

TEST_F(Ring, AsItsOwnTargetNeitherMovesNorGrows) {
  HWND target = CreateTarget();
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.StableReport();
  HWND frame = RingOf(app);
  app.Command(IDC_FRAME_BLACK);
  RECT rf;
  GetWindowRect(frame, &rf);
  ASSERT_TRUE(app.PointAt(POINT{rf.left + 1, (rf.top + rf.bottom) / 2}));  // on the ring
  std::string report = app.StableReport();
  ASSERT_EQ(ReportLine(report, 3).rfind(ReportedHandle(frame), 0), 0u) << Shown(report);
  EXPECT_NE(ReportLine(report, 0).find("in: 1/1"), std::string::npos) << Shown(report);  // over the ring
  for (int i = 0; i < 5; ++i) {
    Pump(120);
    RECT now;
    GetWindowRect(frame, &now);
    EXPECT_TRUE(SameRect(now, rf)) << "tick " << i;
  }
  app.Pin(true);
  ASSERT_TRUE(app.PointAt(POINT{(rf.left + rf.right) / 2, (rf.top + rf.bottom) / 2}));  // over the hole
  EXPECT_NE(ReportLine(app.StableReport(), 0).find("in: 1/0"), std::string::npos);
  DestroyWindow(target);
}

}  // namespace

// The ring, swatch, pan and chrome arithmetic.
#include <gtest/gtest.h>

#include "capture/pan.h"
#include "panel/chrome.h"
#include "probe/frame_geometry.h"

// Found by argument lookup: RECT lives in the global namespace.
bool operator==(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::ostream &operator<<(std::ostream &out, const RECT &r) {
  return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

TEST(FramePlan, RingOfThreePixelsOutsideTheTarget) {
  RECT frame = {0, 0, 0, 0};
  RECT target = {100, 50, 300, 250};
  FramePlan plan = PlanFrame(frame, target);
  EXPECT_FALSE(plan.raiseOnly);
  EXPECT_EQ(plan.window, (RECT{97, 47, 303, 253}));
  EXPECT_EQ(plan.ring, (RECT{0, 0, 206, 206}));
  EXPECT_EQ(plan.hole, (RECT{3, 3, 203, 203}));
}

TEST(FramePlan, NegativeCoordinatesOnASecondMonitor) {
  RECT frame = {5, 5, 6, 6};
  FramePlan plan = PlanFrame(frame, RECT{-1280, -20, -1000, 10});
  EXPECT_EQ(plan.window, (RECT{-1283, -23, -997, 13}));
  EXPECT_EQ(plan.ring, (RECT{0, 0, 286, 36}));
  EXPECT_EQ(plan.hole, (RECT{3, 3, 283, 33}));
}

TEST(FramePlan, ZeroSizeTargetGivesAFilledSquare) {
  FramePlan plan = PlanFrame(RECT{0, 0, 0, 0}, RECT{40, 40, 40, 40});
  EXPECT_FALSE(plan.raiseOnly);
  EXPECT_EQ(plan.ring, (RECT{0, 0, 6, 6}));
  EXPECT_EQ(plan.hole.right - plan.hole.left, 0);
  EXPECT_EQ(plan.hole.bottom - plan.hole.top, 0);
  EXPECT_EQ(plan.window, (RECT{37, 37, 43, 43}));
}

TEST(FramePlan, TheFrameAsItsOwnTargetDoesNotGrow) {
  RECT frame = {97, 47, 303, 253};
  FramePlan plan = PlanFrame(frame, frame);
  EXPECT_TRUE(plan.raiseOnly);
  EXPECT_EQ(plan.window, frame);
  // Placing it again around where it already is keeps it still, tick after tick.
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(PlanFrame(plan.window, frame).window, frame);
}

TEST(Swatches, BelowTheColourStaticsLeftToRight) {
  RECT panel = {100, 100, 500, 400};
  RECT key = {300, 110, 312, 122};  // 12 wide: step 14
  RECT swatches[3];
  PlanSwatches(panel, key, swatches);
  EXPECT_EQ(swatches[0], (RECT{186, 28, 198, 40}));
  EXPECT_EQ(swatches[1], (RECT{200, 28, 212, 40}));  // under the key static
  EXPECT_EQ(swatches[2], (RECT{214, 28, 226, 40}));
}

TEST(Pan, MouseCoordinatesAreUnsignedHalves) {
  POINT p = MousePosition(static_cast<LPARAM>(0x00C80064));
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 200);
  p = MousePosition(static_cast<LPARAM>(0xFFFF8000u));
  EXPECT_EQ(p.x, 0x8000);
  EXPECT_EQ(p.y, 0xFFFF);
}

TEST(Pan, PictureMovesByTheMouseDisplacement) {
  POINT picture = {330, 10};
  picture = PanPicture(picture, POINT{50, 60}, POINT{20, 65});
  EXPECT_EQ(picture.x, 300);
  EXPECT_EQ(picture.y, 15);
  picture = PanPicture(picture, POINT{400, 100}, POINT{0, 0});  // to negative offsets
  EXPECT_EQ(picture.x, -100);
  EXPECT_EQ(picture.y, -85);
}

TEST(Chrome, CloseButtonRightClickTogglesHelpAndBoxes) {
  const DWORD resizable = 0x92CF0040;  // the panel's own style: frame and both boxes
  const DWORD fixed = resizable & ~static_cast<DWORD>(WS_THICKFRAME);
  const DWORD noBoxes = ~static_cast<DWORD>(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  struct Case {
    DWORD style, ex, wantStyle, wantEx;
  };
  const Case cases[] = {
      {resizable, 0x18, resizable & noBoxes, 0x18 | WS_EX_CONTEXTHELP},
      {resizable & noBoxes, 0x18 | WS_EX_CONTEXTHELP, resizable, 0x18},
      {fixed & noBoxes, 0x418, (fixed & noBoxes) | WS_MINIMIZEBOX, 0x18},
      {fixed, 0x418, fixed & ~static_cast<DWORD>(WS_MAXIMIZEBOX), 0x18},
      {0, 0, 0, WS_EX_CONTEXTHELP},
  };
  for (const Case &c : cases) {
    FrameStyles out = ToggleHelpButton(FrameStyles{c.style, c.ex});
    EXPECT_EQ(out.style, c.wantStyle) << std::hex << c.style << " " << c.ex;
    EXPECT_EQ(out.exStyle, c.wantEx) << std::hex << c.style << " " << c.ex;
  }
}

TEST(Chrome, TwoCloseRightClicksGiveAResizablePanelItsBoxesBack) {
  FrameStyles start = {0x92CF0040, 0x18};
  FrameStyles back = ToggleHelpButton(ToggleHelpButton(start));
  EXPECT_EQ(back.style, start.style);
  EXPECT_EQ(back.exStyle, start.exStyle);
}

TEST(Chrome, MaximiseRightClickTogglesFrameAndMaximiseBox) {
  EXPECT_EQ(ToggleResizing(0x92CF0040), 0x92CA0040u);
  EXPECT_EQ(ToggleResizing(0x92CA0040), 0x92CF0040u);
  EXPECT_EQ(ToggleResizing(0x92C00040), 0x92C50040u);  // box comes back with the frame
  EXPECT_EQ(ToggleResizing(0x92C40040), 0x92C00040u);  // frame without box: both cleared
}

TEST(Chrome, ResizingOffInBetweenKeepsTheMaximiseBoxAway) {
  FrameStyles s = {0x92CF0040, 0x18};
  s = ToggleHelpButton(s);         // help on, boxes off
  s.style = ToggleResizing(s.style);  // frame off (and the already-absent maximise box)
  s = ToggleHelpButton(s);         // help off: a fixed panel gets only its minimise box
  EXPECT_EQ(s.style & WS_MAXIMIZEBOX, 0u);
  EXPECT_NE(s.style & WS_MINIMIZEBOX, 0u);
  EXPECT_EQ(s.style & WS_THICKFRAME, 0u);
}

}  // namespace

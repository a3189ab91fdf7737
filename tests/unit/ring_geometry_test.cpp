// The ring around the target and the colour swatches below the colour statics.
#include <gtest/gtest.h>

#include "probe/ring_geometry.h"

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

}  // namespace

// The ring around the target.
#include <gtest/gtest.h>

#include "probe/ring_geometry.h"
#include "tests/unit/rect.h"

namespace {

TEST(RingPlan, RingOfThreePixelsOutsideTheTarget) {
  RECT frame = {0, 0, 0, 0};
  RECT target = {100, 50, 300, 250};
  RingPlan plan = PlanRing(frame, target);
  EXPECT_FALSE(plan.raiseOnly);
  EXPECT_EQ(plan.window, (RECT{97, 47, 303, 253}));
  EXPECT_EQ(plan.ring, (RECT{0, 0, 206, 206}));
  EXPECT_EQ(plan.hole, (RECT{3, 3, 203, 203}));
}

TEST(RingPlan, NegativeCoordinatesOnASecondMonitor) {
  RECT frame = {5, 5, 6, 6};
  RingPlan plan = PlanRing(frame, RECT{-1280, -20, -1000, 10});
  EXPECT_EQ(plan.window, (RECT{-1283, -23, -997, 13}));
  EXPECT_EQ(plan.ring, (RECT{0, 0, 286, 36}));
  EXPECT_EQ(plan.hole, (RECT{3, 3, 283, 33}));
}

TEST(RingPlan, ZeroSizeTargetGivesAFilledSquare) {
  RingPlan plan = PlanRing(RECT{0, 0, 0, 0}, RECT{40, 40, 40, 40});
  EXPECT_FALSE(plan.raiseOnly);
  EXPECT_EQ(plan.ring, (RECT{0, 0, 6, 6}));
  EXPECT_EQ(plan.hole.right - plan.hole.left, 0);
  EXPECT_EQ(plan.hole.bottom - plan.hole.top, 0);
  EXPECT_EQ(plan.window, (RECT{37, 37, 43, 43}));
}

TEST(RingPlan, TheFrameAsItsOwnTargetDoesNotGrow) {
  RECT frame = {97, 47, 303, 253};
  RingPlan plan = PlanRing(frame, frame);
  EXPECT_TRUE(plan.raiseOnly);
  EXPECT_EQ(plan.window, frame);
  // Placing it again around where it already is keeps it still, tick after tick.
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(PlanRing(plan.window, frame).window, frame);
}

}  // namespace

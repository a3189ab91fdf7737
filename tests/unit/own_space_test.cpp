// Mapping the cursor into a window's own DPI space, where its device
// contexts are addressed.
#include <gtest/gtest.h>

#include "probe/own_space.h"

namespace {

struct Case {
  const char *what;
  RECT physical, own;
  POINT pt;
  POINT expected;
};

const Case kCases[] = {
    // An unaware window at 150 %: 200x140 of its own, 300x210 on screen,
    // its own space placed where the system puts it for its own thread.
    {"top-left corner", {840, 570, 1140, 780}, {560, 380, 760, 520}, {840, 570}, {0, 0}},
    {"middle", {840, 570, 1140, 780}, {560, 380, 760, 520}, {990, 675}, {100, 70}},
    {"last pixel", {840, 570, 1140, 780}, {560, 380, 760, 520}, {1139, 779}, {199, 139}},
    // Physical pixel 1 covers own [0.67, 1.33): its centre, 1.0, lies in own
    // pixel 1; physical pixel 2 covers [1.33, 2), own pixel 1.
    {"pixels between two own ones", {840, 570, 1140, 780}, {560, 380, 760, 520}, {841, 572}, {1, 1}},
    {"left of and above", {840, 570, 1140, 780}, {560, 380, 760, 520}, {839, 569}, {-1, -1}},
    {"far left and above", {840, 570, 1140, 780}, {560, 380, 760, 520}, {700, 500}, {-93, -47}},
    {"right of and below", {840, 570, 1140, 780}, {560, 380, 760, 520}, {1140, 780}, {200, 140}},
    // 125 %: a size that does not divide; the last physical pixel is in
    // the last own one.
    {"125 %, last pixel", {0, 0, 376, 251}, {0, 0, 301, 201}, {375, 250}, {300, 200}},
    {"125 %, first pixel", {0, 0, 376, 251}, {0, 0, 301, 201}, {0, 0}, {0, 0}},
    // 200 %, on a monitor left of the primary one.
    {"negative coordinates", {-1600, -400, -1000, 0}, {-800, -200, -500, 0}, {-1001, -1}, {299, 199}},
    // A system-aware window (96 dpi) shrunk onto a 72-dpi monitor: its own
    // space is larger than the physical one.
    {"own space larger", {0, 0, 300, 150}, {0, 0, 400, 200}, {299, 149}, {399, 199}},
    // The same scale: the offset as it is.
    {"aware window", {10, 20, 310, 220}, {10, 20, 310, 220}, {150, 120}, {140, 100}},
    // A window without size: nothing to scale by.
    {"no size", {10, 20, 10, 20}, {5, 5, 5, 5}, {15, 30}, {5, 10}},
    {"no own size", {10, 20, 310, 220}, {0, 0, 0, 0}, {15, 30}, {5, 10}},
};

// A window 100 pixels wide of its own, shown at each of Windows' usual
// scales: a physical pixel falls in the own pixel under its centre, the one
// that covers most of it, and the last one still in the window.
struct ScaleCase {
  int percent;
  LONG physicalOffset, ownOffset;
};

const ScaleCase kScaleCases[] = {
    // 125 %: physical 1 covers own [0.8, 1.6), mostly own pixel 1.
    {125, 0, 0}, {125, 1, 1}, {125, 62, 50}, {125, 124, 99},
    // 150 %: physical 1 covers [0.67, 1.33); its centre is own 1.0.
    {150, 1, 1}, {150, 2, 1}, {150, 149, 99},
    // 175 %: physical 5 covers [2.86, 3.43), mostly own pixel 3.
    {175, 5, 3}, {175, 86, 49}, {175, 87, 50}, {175, 174, 99},
    // 200 %: two physical pixels to an own one.
    {200, 1, 0}, {200, 2, 1}, {200, 199, 99},
};

TEST(OffsetInOwnSpace, ThePixelsCentreAtEachScale) {
  for (const ScaleCase &c : kScaleCases) {
    const RECT own = {0, 0, 100, 100};
    const LONG size = 100 * c.percent / 100;
    const RECT physical = {500, 300, 500 + size, 300 + size};
    POINT at = OffsetInOwnSpace(POINT{500 + c.physicalOffset, 300 + c.physicalOffset}, physical, own);
    EXPECT_EQ(at.x, c.ownOffset) << c.percent << " %, physical " << c.physicalOffset;
    EXPECT_EQ(at.y, c.ownOffset) << c.percent << " %, physical " << c.physicalOffset;
  }
}

TEST(OffsetInOwnSpace, TableOfScales) {
  for (const Case &c : kCases) {
    POINT at = OffsetInOwnSpace(c.pt, c.physical, c.own);
    EXPECT_EQ(at.x, c.expected.x) << c.what;
    EXPECT_EQ(at.y, c.expected.y) << c.what;
  }
}

// Every physical pixel of a scaled window falls inside its own space, and
// its own pixels are all reached, in order.
TEST(OffsetInOwnSpace, EveryPhysicalPixelLandsInsideInOrder) {
  const RECT physical = {0, 0, 376, 10}, own = {0, 0, 301, 8};
  LONG previous = -1;
  for (LONG x = 0; x < 376; ++x) {
    LONG at = OffsetInOwnSpace(POINT{x, 0}, physical, own).x;
    ASSERT_GE(at, previous) << x;
    ASSERT_LE(at, previous + 1) << x;
    previous = at;
  }
  EXPECT_EQ(previous, 300);
}

}  // namespace

// The capture atlas's verdict: a capture against what the display showed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atlas/cells.h"
#include "atlas/verdict.h"

namespace {

const uint32_t kRed = 0x002828DC, kGreen = 0x003CB428, kBlue = 0x00DC5028, kYellow = 0x0028C8F0;
const uint32_t kBlack = 0, kGrey = 0x00808080, kDesktop = 0x00A06030;

// A 20 x 10 picture: four quadrants of the atlas's pattern.
struct Picture {
  int width = 20, height = 10;
  std::vector<uint32_t> pixels;
  Picture() : pixels(20 * 10) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        at(x, y) = y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kYellow);
  }
  Picture(int w, int h, uint32_t colour) : width(w), height(h), pixels(w * h, colour) {}
  uint32_t &at(int x, int y) { return pixels[y * width + x]; }
  // Columns from x on painted in colour, as a window over them would.
  Picture Covered(int fromX, uint32_t colour) const {
    Picture p = *this;
    for (int y = 0; y < height; ++y)
      for (int x = fromX; x < width; ++x) p.at(x, y) = colour;
    return p;
  }
  PixelView view() const { return PixelView{pixels.data(), width, height}; }
};

struct Case {
  const char *what;
  Picture capture, display;
  Verdict verdict;
  int matchPercent;
};

TEST(AtlasVerdict, JudgesEachKindOfCapture) {
  Picture pattern;
  const Case cases[] = {
      {"the very picture", pattern, pattern, Verdict::kSame, 100},
      {"black where the display showed the pattern", Picture(20, 10, kBlack), pattern,
       Verdict::kBlank, 0},
      {"white, as an empty print", Picture(20, 10, 0x00FFFFFF), pattern, Verdict::kBlank, 0},
      {"the window alone where another covered its right half", pattern,
       pattern.Covered(10, kGrey), Verdict::kOther, 50},
      {"the cover too, where the display showed the window alone", pattern.Covered(10, kGrey),
       pattern, Verdict::kOther, 50},
      {"a colour key's hole filled by the window's own colour", pattern,
       pattern.Covered(15, kDesktop), Verdict::kOther, 75},
      {"one colour, where the display showed that colour too", Picture(20, 10, kGrey),
       Picture(20, 10, kGrey), Verdict::kSame, 100},
      {"one colour, where the display showed another", Picture(20, 10, kBlack),
       Picture(20, 10, kGrey), Verdict::kBlank, 0},
  };
  for (const Case &c : cases) {
    Judgement j = Judge(c.capture.view(), c.display.view());
    EXPECT_EQ(j.verdict, c.verdict) << c.what;
    EXPECT_EQ(j.matchPercent, c.matchPercent) << c.what;
  }
}

TEST(AtlasVerdict, ABlankCaptureNamesItsColour) {
  Judgement j = Judge(Picture(20, 10, kBlack).view(), Picture().view());
  EXPECT_EQ(j.colour, kBlack);
  j = Judge(Picture(20, 10, kGrey).view(), Picture().view());
  EXPECT_EQ(j.colour, kGrey);
}

// The thresholds hold at their edges: 95 % alike is the same picture, 94 %
// is not; 98 % of one colour is blank, 97 % is other content.
TEST(AtlasVerdict, ThresholdsHoldAtTheirEdges) {
  Picture display(100, 1, kGrey);
  for (int x = 0; x < 100; x += 2) display.at(x, 0) = kRed;  // not one colour itself
  Picture capture = display;
  for (int x = 0; x < 5; ++x) capture.at(x, 0) = kBlue;
  EXPECT_EQ(Judge(capture.view(), display.view()).verdict, Verdict::kSame);
  capture.at(5, 0) = kBlue;
  EXPECT_EQ(Judge(capture.view(), display.view()).verdict, Verdict::kOther);

  Picture blank(100, 1, kBlack);
  for (int x = 0; x < 2; ++x) blank.at(x, 0) = kYellow;
  EXPECT_EQ(Judge(blank.view(), display.view()).verdict, Verdict::kBlank);
  blank.at(2, 0) = kYellow;
  EXPECT_EQ(Judge(blank.view(), display.view()).verdict, Verdict::kOther);
}

TEST(AtlasVerdict, ColoursWithinTheToleranceAreAlike) {
  Picture display(10, 10, kGrey);
  display.at(0, 0) = kRed;
  Picture near = display, far = display;
  for (uint32_t &p : near.pixels) p = p == kGrey ? kGrey + kChannelTolerance : p;
  for (uint32_t &p : far.pixels) p = p == kGrey ? kGrey + ((kChannelTolerance + 1) << 8) : p;
  EXPECT_EQ(Judge(near.view(), display.view()).matchPercent, 100);
  EXPECT_EQ(Judge(far.view(), display.view()).matchPercent, 1);
}

// A window half off the screen: only what the display showed is compared,
// whatever the capture holds where the display has no pixels.
TEST(AtlasVerdict, PixelsOffTheScreenAreLeftOut) {
  Picture pattern;
  Picture display = pattern.Covered(10, kUnseen);
  for (uint32_t offScreen : {kBlack, kGrey}) {
    Picture capture = pattern.Covered(10, offScreen);
    Judgement j = Judge(capture.view(), display.view());
    EXPECT_EQ(j.verdict, Verdict::kSame) << offScreen;
    EXPECT_EQ(j.matchPercent, 100) << offScreen;
  }
  // Black where the display showed the pattern is blank, however the
  // capture ends off the screen.
  Picture capture = Picture(20, 10, kBlack).Covered(10, kRed);
  EXPECT_EQ(Judge(capture.view(), display.view()).verdict, Verdict::kBlank);
  Picture nothingSeen(20, 10, kUnseen);
  EXPECT_EQ(Judge(pattern.view(), nothingSeen.view()).verdict, Verdict::kOther);
}

// The picture as the atlas keeps it, for LeaveOutBeyond.
AtlasPicture Kept(const Picture &p) {
  AtlasPicture kept;
  kept.width = p.width;
  kept.height = p.height;
  kept.pixels = p.pixels;
  return kept;
}

// Rows of '#' where a pixel is seen and '.' where it is left out.
std::vector<std::string> SeenRows(const AtlasPicture &p) {
  std::vector<std::string> rows(static_cast<size_t>(p.height), std::string(static_cast<size_t>(p.width), '#'));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.pixels[static_cast<size_t>(y * p.width + x)] == kUnseen) rows[y][x] = '.';
  return rows;
}

// Monitors of different sizes: an 8 x 6 one and a 4 x 3 one to its right,
// which leaves a gap under the smaller one. A rectangle over both and past
// the right edge keeps only what lies on a monitor, whatever it held.
TEST(AtlasVerdict, PixelsOnNoMonitorAreLeftOut) {
  const std::vector<ScreenRect> monitors = {{0, 0, 8, 6}, {8, 0, 12, 3}};
  AtlasPicture display = Kept(Picture(8, 4, kBlack));
  LeaveOutBeyond(&display, ScreenRect{6, 1, 14, 5}, monitors);
  const std::vector<std::string> expected = {"######..", "######..", "##......", "##......"};
  EXPECT_EQ(SeenRows(display), expected);
  EXPECT_EQ(display.pixels[0], kBlack);  // what was seen stays as it was

  // A window whose right half lies over the gap, read there as black: the
  // capture of the window's own content is the same picture.
  Picture pattern;
  AtlasPicture overGap = Kept(pattern.Covered(10, kBlack));
  EXPECT_EQ(Judge(pattern.view(), overGap.view()).verdict, Verdict::kOther);
  LeaveOutBeyond(&overGap, ScreenRect{90, 0, 110, 10}, {{0, 0, 100, 20}, {100, 10, 200, 30}});
  Judgement j = Judge(pattern.view(), overGap.view());
  EXPECT_EQ(j.verdict, Verdict::kSame);
  EXPECT_EQ(j.matchPercent, 100);
  AtlasPicture nowhere = Kept(pattern);
  LeaveOutBeyond(&nowhere, ScreenRect{0, 0, 20, 10}, {});
  EXPECT_EQ(Judge(pattern.view(), nowhere.view()).verdict, Verdict::kOther);
}

// A framed window on Windows 10 and 11: its rectangle holds invisible
// resize borders, 2 pixels here on the left, right and bottom, where the
// display shows the desktop behind and a capture the frame or black. Only
// the visible frame is judged; the capture itself is left whole.
TEST(AtlasVerdict, OnlyTheVisibleFrameIsCompared) {
  const ScreenRect window = {100, 50, 120, 60}, frame = {102, 50, 118, 58};
  Picture shown;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (x < 2 || x >= 18 || y >= 8) shown.at(x, y) = kDesktop;
  Picture inBorders = shown;  // the pattern inside, black in the borders
  for (uint32_t &p : inBorders.pixels) p = p == kDesktop ? kBlack : p;
  Picture covered = inBorders.Covered(10, kGrey);
  struct FrameCase {
    const char *what;
    Picture capture;
    Verdict whole, framed;
    int framedPercent;
  } cases[] = {
      {"the window's content, black in the borders", inBorders, Verdict::kOther, Verdict::kSame, 100},
      {"black all over", Picture(20, 10, kBlack), Verdict::kBlank, Verdict::kBlank, 0},
      {"the cover over the right half", covered, Verdict::kOther, Verdict::kOther, 50},
  };
  AtlasPicture display = Kept(shown);
  LeaveOutBeyond(&display, window, {frame});
  std::vector<std::string> expected(8, "..################..");
  expected.resize(10, "....................");
  EXPECT_EQ(SeenRows(display), expected);
  for (const FrameCase &c : cases) {
    EXPECT_EQ(Judge(c.capture.view(), shown.view()).verdict, c.whole) << c.what;
    Judgement j = Judge(c.capture.view(), display.view());
    EXPECT_EQ(j.verdict, c.framed) << c.what;
    EXPECT_EQ(j.matchPercent, c.framedPercent) << c.what;
  }
}

// A capture smaller than the window: what it lacks is not alike.
TEST(AtlasVerdict, WhatACaptureLacksIsNotAlike) {
  Picture pattern;
  Picture left(10, 10, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) left.at(x, y) = pattern.at(x, y);
  Judgement j = Judge(left.view(), pattern.view());
  EXPECT_EQ(j.verdict, Verdict::kOther);
  EXPECT_EQ(j.matchPercent, 50);
  Picture empty(0, 0, 0);
  EXPECT_EQ(Judge(empty.view(), pattern.view()).verdict, Verdict::kOther);
  EXPECT_EQ(Judge(empty.view(), pattern.view()).matchPercent, 0);
}

}  // namespace

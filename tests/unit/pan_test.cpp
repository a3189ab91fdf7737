// Where the picture starts at the panel's scale, and panning it by the mouse.
#include <gtest/gtest.h>

#include <cmath>

#include "capture/pan.h"

namespace {

// Dialog units to pixels as the dialog manager places a control: its
// position and its width each converted and rounded on their own.
LONG Pixels(LONG units, LONG baseUnit) { return std::lround(units * baseUnit / 4.0); }

// The right edge of the template's rightmost controls (the right-hand
// column: at 102 dialog units, 105 wide) with base units this wide.
LONG RightmostControlEdge(LONG baseUnitX) {
  return Pixels(102, baseUnitX) + Pixels(105, baseUnitX);
}

TEST(PictureStart, At96DpiIsTheTemplatesOffsetWhateverTheFont) {
  // 6 x 13: the template font on Windows; 7 x 13: Wine's, whose controls
  // reach x = 363 at 96 dpi.
  for (POINT units : {POINT{6, 13}, POINT{7, 13}, POINT{1, 1}}) {
    POINT start = PictureStart(96, units.x, units.y);
    EXPECT_EQ(start.x, 330) << units.x << " x " << units.y;
    EXPECT_EQ(start.y, 10) << units.x << " x " << units.y;
  }
}

// On Windows the two ways agree: a dpi whose dialog font keeps the 96-dpi
// base units leaves the picture where it starts at 96 dpi.
TEST(PictureStart, TemplateFontsBaseUnitsAt96DpiGiveTheTemplatesOffset) {
  POINT start = PictureStart(120, 6, 13);
  EXPECT_EQ(start.x, 330);
  EXPECT_EQ(start.y, 10);
}

TEST(PictureStart, StaysRightOfTheControlsAtEveryScale) {
  for (LONG dpi : {72, 120, 144, 168, 192, 288, 480}) {
    for (LONG baseUnitX = 1; baseUnitX <= 64; ++baseUnitX) {
      POINT start = PictureStart(dpi, baseUnitX, 2 * baseUnitX);
      EXPECT_GT(start.x, RightmostControlEdge(baseUnitX)) << dpi << " dpi, " << baseUnitX;
    }
  }
}

// The base units Wine gives the template's font, and where its controls
// end: the start lies right of them, and lower as the font grows taller.
TEST(PictureStart, AsWineLaysThePanelOut) {
  struct Case {
    LONG dpi, baseUnitX, baseUnitY, controlsEnd, x, y;
  };
  const Case cases[] = {
      {120, 8, 15, 414, 440, 11},
      {144, 10, 19, 518, 550, 14},
      {192, 13, 24, 673, 715, 18},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(RightmostControlEdge(c.baseUnitX), c.controlsEnd) << c.dpi;
    POINT start = PictureStart(c.dpi, c.baseUnitX, c.baseUnitY);
    EXPECT_EQ(start.x, c.x) << c.dpi;
    EXPECT_EQ(start.y, c.y) << c.dpi;
  }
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

}  // namespace

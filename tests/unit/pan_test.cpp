// Where the picture starts at the panel's scale, and panning it by the mouse.
#include <gtest/gtest.h>

#include "capture/pan.h"

namespace {

// Right of the controls by a margin that grows with the dpi: at 96 dpi,
// where the template's controls end at 311 with Windows' font, at 330,10;
// with any other font's layout, right of where its controls end.
TEST(PictureStart, RightOfTheControlsByAMarginThatGrowsWithTheDpi) {
  struct Case {
    LONG controlsRight, dpi, x, y;
  };
  const Case cases[] = {
      {311, 96, 330, 10},   // Windows' template font, 6 x 13
      {363, 96, 382, 10},   // Wine's, 7 x 13
      {466, 144, 495, 15},  // Windows' font at 144 dpi, 9 x 20
      {518, 144, 547, 15},  // Wine's, 10 x 19
      {673, 192, 711, 20},
      {390, 120, 414, 13},  // 23.75 and 12.5 rounded half up
      {0, 96, 19, 10},
  };
  for (const Case &c : cases) {
    POINT start = PictureStart(c.controlsRight, c.dpi);
    EXPECT_EQ(start.x, c.x) << c.controlsRight << " at " << c.dpi << " dpi";
    EXPECT_EQ(start.y, c.y) << c.controlsRight << " at " << c.dpi << " dpi";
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

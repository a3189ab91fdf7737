// Panning the picture by the mouse.
#include <gtest/gtest.h>

#include "capture/pan.h"

namespace {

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

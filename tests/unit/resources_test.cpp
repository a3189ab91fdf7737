// The built-in pictures, checked in the files the resource script embeds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> ReadFile(const char *name) {
  std::ifstream in(std::string(LUMIPANE_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

TEST(Resources, BackgroundIsTheTwoByTwoFourColourDib) {
  std::vector<unsigned char> file = ReadFile("background.bmp");
  ASSERT_EQ(file.size(), 14u + 56u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  std::vector<unsigned char> dib(file.begin() + 14, file.end());
  const unsigned char expected[56] = {
      40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,  // size, 2 x 2, 1 plane, 24 bits
      0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // BI_RGB, 16 bytes of pixels
      0, 0, 0, 0, 0, 0, 0, 0,                            // no palette
      0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0,                   // bottom row: blue, yellow
      0, 0xFF, 0, 0, 0, 0xFF, 0, 0,                      // top row: green, red
  };
  EXPECT_EQ(dib, std::vector<unsigned char>(expected, expected + 56));
}

TEST(Resources, IconIsOne32By32SixteenColourImage) {
  std::vector<unsigned char> ico = ReadFile("lumipane.ico");
  ASSERT_GE(ico.size(), 22u + 40u);
  EXPECT_EQ(ico[2], 1);  // an icon
  EXPECT_EQ(ico[4], 1);  // one image
  EXPECT_EQ(ico[6], 32);
  EXPECT_EQ(ico[7], 32);
  EXPECT_EQ(ico[8], 16);   // colours
  EXPECT_EQ(ico[12], 4);   // bits per pixel
  EXPECT_EQ(ico[22 + 14], 4);
  EXPECT_EQ(ico.size(), 22u + 40u + 64u + 512u + 128u);
}

}  // namespace

// Which dropped files count as whole bitmaps.
#include "panel/bitmap_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Put32(std::vector<unsigned char> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(std::vector<unsigned char> &b, size_t at, uint32_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A file of a width x height bitmap with 40-byte info header, its bit
// masks (bit fields) or full colour table (8 bits or fewer), and its rows.
std::vector<unsigned char> Bitmap(int32_t width, int32_t height, uint32_t bits, uint32_t compression = 0) {
  uint32_t stride = ((static_cast<uint32_t>(width < 0 ? -width : width) * bits + 31) / 32) * 4;
  uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
  uint32_t table = (compression == 3 ? 12 : 0) + (bits <= 8 ? 4u << bits : 0);
  std::vector<unsigned char> b(54 + table + stride * rows, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, 54 + table);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(width));
  Put32(b, 22, static_cast<uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  return b;
}

bool Whole(const std::vector<unsigned char> &b, uint64_t size) {
  return IsWholeBitmapFile(b.data(), b.size() < BITMAP_HEADER_BYTES ? b.size() : BITMAP_HEADER_BYTES, size);
}
bool Whole(const std::vector<unsigned char> &b) { return Whole(b, b.size()); }

TEST(BitmapFile, WholeBitmapsOfEveryDepth) {
  for (uint32_t bits : {1u, 4u, 8u, 16u, 24u, 32u}) EXPECT_TRUE(Whole(Bitmap(3, 5, bits))) << bits;
  EXPECT_TRUE(Whole(Bitmap(2, -2, 24)));  // top-down rows
  EXPECT_TRUE(Whole(Bitmap(2, 2, 32, 3)));  // bit fields
}

TEST(BitmapFile, CoreHeader) {
  std::vector<unsigned char> b(14 + 12 + 256 * 3 + 8, 0);  // colours of 3 bytes
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 10, 14 + 12 + 256 * 3);
  Put32(b, 14, 12);
  Put16(b, 18, 2);
  Put16(b, 20, 2);
  Put16(b, 22, 1);
  Put16(b, 24, 8);  // 8 bits: rows of 4 bytes
  EXPECT_TRUE(IsWholeBitmapFile(b.data(), b.size(), b.size()));
  EXPECT_FALSE(IsWholeBitmapFile(b.data(), b.size(), b.size() - 1));
  std::vector<unsigned char> shortTable(b.begin(), b.begin() + 14 + 12 + 8);
  Put32(shortTable, 10, 14 + 12);  // rows right after the header, no colours
  EXPECT_FALSE(IsWholeBitmapFile(shortTable.data(), shortTable.size(), shortTable.size()));
}

TEST(BitmapFile, RefusedFiles) {
  std::vector<unsigned char> good = Bitmap(2, 2, 24);
  struct Case {
    const char *what;
    std::vector<unsigned char> bytes;
    uint64_t size;
  };
  std::vector<unsigned char> notBm = good;
  notBm[0] = 'X';
  std::vector<unsigned char> hugeClaim = good;
  Put32(hugeClaim, 18, 100000);
  Put32(hugeClaim, 22, 100000);
  std::vector<unsigned char> overflow = good;  // a width that wraps 32-bit sums
  Put32(overflow, 18, 0x7FFFFFFF);
  std::vector<unsigned char> zeroWidth = good;
  Put32(zeroWidth, 18, 0);
  std::vector<unsigned char> oddDepth = good;
  Put16(oddDepth, 28, 7);
  std::vector<unsigned char> oddHeader = good;
  Put32(oddHeader, 14, 44);
  std::vector<unsigned char> offsetPast = good;
  Put32(offsetPast, 10, 1000);
  std::vector<unsigned char> jpegInside = Bitmap(2, 2, 24, 4);
  // 8 bits whose 256 colours the file does not hold: the rows follow the
  // header at once.
  std::vector<unsigned char> noColourTable = Bitmap(2, 2, 24);
  Put16(noColourTable, 28, 8);
  std::vector<unsigned char> coloursPastEnd = good;  // 24 bits may carry colours too
  Put32(coloursPastEnd, 46, 1000);
  std::vector<unsigned char> hugeColourCount = Bitmap(2, 2, 8);
  Put32(hugeColourCount, 46, 0xFFFFFFFF);
  // Bit fields whose masks would run past the end of a 1x1 file.
  std::vector<unsigned char> masksPastEnd = Bitmap(1, 1, 32);
  Put32(masksPastEnd, 30, 3);
  const Case cases[] = {
      {"empty", {}, 0},
      {"text", {'h', 'e', 'l', 'l', 'o'}, 5},
      {"not BM", notBm, notBm.size()},
      {"cut in the header", std::vector<unsigned char>(good.begin(), good.begin() + 40), 40},
      {"cut in the rows", good, good.size() - 1},
      {"huge claim", hugeClaim, hugeClaim.size()},
      {"overflowing width", overflow, overflow.size()},
      {"zero width", zeroWidth, zeroWidth.size()},
      {"unknown depth", oddDepth, oddDepth.size()},
      {"unknown header", oddHeader, oddHeader.size()},
      {"pixels past the end", offsetPast, offsetPast.size()},
      {"JPEG compression", jpegInside, jpegInside.size()},
      {"colour table missing", noColourTable, noColourTable.size()},
      {"colours past the end", coloursPastEnd, coloursPastEnd.size()},
      {"colour count past any file", hugeColourCount, hugeColourCount.size()},
      {"masks past the end", masksPastEnd, masksPastEnd.size()},
  };
  for (const Case &c : cases) EXPECT_FALSE(Whole(c.bytes, c.size)) << c.what;
  EXPECT_TRUE(Whole(good));
}

}  // namespace

/*
 * Checks, from the first bytes of a file and its size, that a bitmap file is complete. It tests
 * the signature, a known header size and depth, and that the colour table, masks and pixel data
 * all fit inside the file. Fields are read little-endian byte by byte, so the result does not
 * depend on the host's byte order or alignment.
 */
#include "panel/bitmap_file.h"

namespace {

uint32_t U16(const unsigned char *p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

const uint32_t kCoreHeader = 12;
const uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;

bool KnownInfoHeader(uint32_t size) {
  return size == kCoreHeader || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownDepth(uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool IsWholeBitmapFile(const unsigned char *h, size_t headerBytes, uint64_t fileSize) {
  // The 14-byte file header plus the 12-byte core header is the least any file needs.
  if (headerBytes < 14 + kCoreHeader || fileSize < headerBytes) return false;
  if (h[0] != 'B' || h[1] != 'M') return false;
  const unsigned char *info = h + 14;
  uint32_t infoSize = U32(info);
  // Longer headers are read up to their 40th byte, so at least 54 bytes must be at hand.
  if (!KnownInfoHeader(infoSize) || (infoSize != kCoreHeader && headerBytes < 14 + 40)) return false;
  uint64_t offBits = U32(h + 10);
  int64_t width, height;
  uint32_t bits, compression = kRgb, imageSize = 0, coloursUsed = 0, colourBytes = 4;
  if (infoSize == kCoreHeader) {
    width = U16(info + 4);
    height = U16(info + 6);
    bits = U16(info + 10);
    colourBytes = 3;
  } else {
    // Signed here; a negative height marks a top-down bitmap, and only its magnitude is used.
    width = static_cast<int32_t>(U32(info + 4));
    height = static_cast<int32_t>(U32(info + 8));
    bits = U16(info + 14);
    compression = U32(info + 16);
    imageSize = U32(info + 20);
    coloursUsed = U32(info + 32);
  }
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || !KnownDepth(bits)) return false;
  if (offBits < 14 + infoSize || offBits > fileSize) return false;
  // The colour table, and the three bit masks that follow a 40-byte header,
  // are read from right after the header: they must lie inside the file.
  uint64_t colours = coloursUsed ? coloursUsed : (bits <= 8 ? 1u << bits : 0);
  uint64_t masks = (compression == kBitfields && infoSize == 40) ? 3 * 4 : 0;
  if (14 + infoSize + masks + colours * colourBytes > fileSize) return false;
  uint64_t pixelBytes;
  if (compression == kRgb || compression == kBitfields) {
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, which rounds up to 96, a stride
    // of 12.
    uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    pixelBytes = stride * static_cast<uint64_t>(height);
  } else if (compression == kRle8 || compression == kRle4) {
    pixelBytes = imageSize;  // compressed: only the stated size can be checked
  } else {
    return false;
  }
  // offBits was already checked against fileSize, so this subtraction cannot wrap.
  return pixelBytes <= fileSize - offBits;
}

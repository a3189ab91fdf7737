#include "capture/pan.h"

namespace {

const LONG kTemplateDpi = 96;
// The margins at 96 dpi: left of the picture, and above it.
const POINT kMarginAtTemplateDpi = {19, 10};

// value * dpi / 96, rounded half up; every value here is positive.
LONG AtDpi(LONG value, LONG dpi) { return (2 * value * dpi + kTemplateDpi) / (2 * kTemplateDpi); }

}  // namespace

POINT PictureStart(LONG controlsRight, LONG dpi) {
  POINT start = {controlsRight + AtDpi(kMarginAtTemplateDpi.x, dpi), AtDpi(kMarginAtTemplateDpi.y, dpi)};
  return start;
}

POINT MousePosition(LPARAM lParam) {
  POINT pt;
  pt.x = static_cast<LONG>(static_cast<DWORD>(lParam) & 0xFFFF);
  pt.y = static_cast<LONG>((static_cast<DWORD>(lParam) >> 16) & 0xFFFF);
  return pt;
}

POINT PanPicture(POINT picture, POINT last, POINT mouse) {
  picture.x += mouse.x - last.x;
  picture.y += mouse.y - last.y;
  return picture;
}

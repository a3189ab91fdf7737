#include "capture/pan.h"

namespace {

const LONG kTemplateDpi = 96;
const POINT kPictureStartAtTemplateDpi = {330, 10};
const POINT kPictureStartUnits = {220, 6};

// Dialog units to pixels as the dialog manager converts them (MulDiv, which
// rounds halves away from zero); every value here is positive.
LONG UnitsToPixels(LONG units, LONG baseUnit, LONG unitsPerBase) {
  return (2 * units * baseUnit + unitsPerBase) / (2 * unitsPerBase);
}

}  // namespace

POINT PictureStart(LONG dpi, LONG baseUnitX, LONG baseUnitY) {
  if (dpi == kTemplateDpi) return kPictureStartAtTemplateDpi;
  POINT start;
  start.x = UnitsToPixels(kPictureStartUnits.x, baseUnitX, 4);
  start.y = UnitsToPixels(kPictureStartUnits.y, baseUnitY, 8);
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

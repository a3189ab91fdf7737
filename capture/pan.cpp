#include "capture/pan.h"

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

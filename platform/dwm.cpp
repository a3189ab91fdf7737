#include "platform/dwm.h"

#include <dwmapi.h>

namespace {

// Looked up once, when the program loads, rather than imported, so that the
// program starts on XP, which has no dwmapi.dll; every tick uses it.
const DwmGetWindowAttributeFn kDwmGetWindowAttribute = LookUpDwmGetWindowAttribute();

}  // namespace

bool IsCloaked(HWND window) {
  if (!kDwmGetWindowAttribute) return false;
  DWORD cloaked = 0;
  return SUCCEEDED(kDwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
         cloaked != 0;
}

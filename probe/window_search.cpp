#include "probe/window_search.h"

#include "platform/dpi.h"
#include "probe/region.h"

namespace {

// Whether a window shows at a screen point of its rectangle: a window
// region leaves out what lies outside it, as the ring's hole.
bool ShowsAt(HWND window, POINT ptScreen) {
  if (!ReadRegion(window)) return true;
  RECT rc;
  GetWindowRect(window, &rc);
  return InReadRegion(ptScreen, rc, WindowRectInOwnSpace(window));
}

// RealChildWindowFromPoint's answer had the point outside the window's
// region, which Windows leaves out of the search but Wine does not: Wine
// tests window rectangles only, so that the ring is found over its hole.
// The search goes on below it, among the windows RealChildWindowFromPoint
// considers (visible, not transparent), as Windows would have gone on.
// 0 when none shows there.
HWND SiblingBelowAt(HWND window, POINT ptScreen) {
  for (HWND next = GetWindow(window, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
    LONG_PTR style = GetWindowLongPtrA(next, GWL_STYLE), exStyle = GetWindowLongPtrA(next, GWL_EXSTYLE);
    if (!(style & WS_VISIBLE) || (exStyle & WS_EX_TRANSPARENT)) continue;
    RECT rc;
    GetWindowRect(next, &rc);
    if (PtInRect(&rc, ptScreen) && ShowsAt(next, ptScreen)) return next;
  }
  return 0;
}

}  // namespace

// RealChildWindowFromPoint looks one level deep only, hence the loop.
HWND FindDeepestWindow(POINT ptScreen) {
  HWND parent = GetDesktopWindow();
  HWND current = parent;
  POINT p = ptScreen;
  for (;;) {
    MapWindowPoints(parent, current, &p, 1);
    HWND child = RealChildWindowFromPoint(current, p);
    if (child && child != current && !ShowsAt(child, ptScreen)) child = SiblingBelowAt(child, ptScreen);
    if (!child || child == current) return current;
    parent = current;
    current = child;
  }
}

#include "probe/window_search.h"

#include "platform/dpi.h"
#include "platform/dwm.h"
#include "probe/descent.h"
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

// What the system's own search asks of a window at a point of the screen.
WindowAtPoint OutlineAt(HWND window, POINT ptScreen) {
  LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE), exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  RECT rc;
  GetWindowRect(window, &rc);
  WindowAtPoint facts = {(style & WS_VISIBLE) != 0, (exStyle & WS_EX_TRANSPARENT) != 0,
                         PtInRect(&rc, ptScreen) != FALSE, false, false};
  return facts;
}

// What the descent asks besides: whether the window shows at the point.
// DWM composes, and so cloaks, top-level windows only; a child window is
// asked all the same, which keeps the choice one at every level, and its
// failure or 0 counts as no cloak.
WindowAtPoint SeenAt(HWND window, POINT ptScreen, WindowAtPoint facts) {
  facts.showsAtPoint = ShowsAt(window, ptScreen);
  facts.cloaked = IsCloaked(window);
  return facts;
}

// RealChildWindowFromPoint's answer was not seen at the point: outside the
// window's region, which Windows leaves out of the search but Wine does not
// (Wine tests window rectangles only, so that the ring is found over its
// hole), or cloaked by DWM, which RealChildWindowFromPoint is not known to
// leave out. The search goes on below it. 0 when no window there is taken.
HWND SiblingBelowAt(HWND window, POINT ptScreen) {
  // A window the system would not consider there is not asked whether it
  // shows: the search below the ring's hole passes over every window above
  // the target at each tick.
  for (HWND next = GetWindow(window, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
    WindowAtPoint facts = OutlineAt(next, ptScreen);
    if (Considered(facts) && TakenBelow(SeenAt(next, ptScreen, facts))) return next;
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
    if (child && child != current && !SeenAtPoint(SeenAt(child, ptScreen, WindowAtPoint())))
      child = SiblingBelowAt(child, ptScreen);
    if (!child || child == current) return current;
    parent = current;
    current = child;
  }
}

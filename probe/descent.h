// The descent's choice at one level of the window tree: whether it stops at
// a window, from what it asks of that window at the point under the cursor.
// The glue (probe/window_search.cpp) asks the system; the choice needs none.
#pragma once

struct WindowAtPoint {
  bool visible;        // WS_VISIBLE
  bool transparent;    // WS_EX_TRANSPARENT
  bool containsPoint;  // its window rectangle holds the point
  bool showsAtPoint;   // its window region, where it has one, holds the point
  bool cloaked;        // DWM keeps it off the screen (Windows 8 on)
};

// Whether the user sees the window at the point: its region leaves the
// point in, and DWM does not cloak it. A cloaked window (on another virtual
// desktop, a suspended app's frame) is visible to every other call.
bool SeenAtPoint(const WindowAtPoint &window);

// Whether the system's search considers the window at the point: visible,
// not transparent, its rectangle holding the point. Only such a window is
// asked the rest.
bool Considered(const WindowAtPoint &window);

// RealChildWindowFromPoint's answer is kept where it is seen at the point:
// the system chose it among the visible windows whose rectangles hold the
// point, but tests neither regions (under Wine) nor cloaking. Otherwise the
// descent goes on below it, as the system would have gone on: a window
// below is taken where the system would have considered it and it is seen
// there.
bool TakenBelow(const WindowAtPoint &window);

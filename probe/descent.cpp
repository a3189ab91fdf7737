#include "probe/descent.h"

bool SeenAtPoint(const WindowAtPoint &window) { return window.showsAtPoint && !window.cloaked; }

bool Considered(const WindowAtPoint &window) {
  return window.visible && !window.transparent && window.containsPoint;
}

bool TakenBelow(const WindowAtPoint &window) { return Considered(window) && SeenAtPoint(window); }

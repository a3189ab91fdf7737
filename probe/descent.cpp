#include "probe/descent.h"

bool SeenAtPoint(const WindowAtPoint &window) { return window.showsAtPoint && !window.cloaked; }

bool TakenBelow(const WindowAtPoint &window) {
  return window.visible && !window.transparent && window.containsPoint && SeenAtPoint(window);
}

// RECT compared and printed in the unit tests' expectations. Found by
// argument lookup: RECT lives in the global namespace.
#pragma once

#include <ostream>

#include "core/win_types.h"

inline bool operator==(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream &operator<<(std::ostream &out, const RECT &r) {
  return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

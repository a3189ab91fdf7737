/*
 * Works out the highlight ring: the frame window reaches RING_THICKNESS pixels past the target on
 * every side. The ring and its hole are given in that window's own coordinates, so the target
 * shows through the hole.
 */
#include "probe/ring_geometry.h"

namespace {

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT MakeRect(LONG left, LONG top, LONG right, LONG bottom) {
  RECT rc = {left, top, right, bottom};
  return rc;
}

}  // namespace

RingPlan PlanRing(const RECT &rcFrame, const RECT &rcTarget) {
  RingPlan plan;
  plan.raiseOnly = SameRect(rcFrame, rcTarget);
  if (plan.raiseOnly) {
    plan.window = rcFrame;
    plan.ring = MakeRect(0, 0, rcFrame.right - rcFrame.left, rcFrame.bottom - rcFrame.top);
    plan.hole = plan.ring;
    return plan;
  }
  const LONG t = RING_THICKNESS;
  LONG w = rcTarget.right - rcTarget.left;
  LONG h = rcTarget.bottom - rcTarget.top;
  // With t = 3 and a 100x50 target, the window is 106x56, the ring is 0,0-106,56 and the hole is
  // 3,3-103,53.
  plan.hole = MakeRect(t, t, w + t, h + t);
  plan.ring = MakeRect(0, 0, w + 2 * t, h + 2 * t);
  plan.window = MakeRect(rcTarget.left - t, rcTarget.top - t, rcTarget.right + t,
                         rcTarget.bottom + t);
  return plan;
}

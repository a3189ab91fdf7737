#include "target/projection.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/capture_buffer.h"
#include "platform/dpi.h"

namespace {

// The capture as the new layered image of the target; shown nowhere. Its
// size is the target's own, so the call is made in the target's DPI space,
// where that size leaves the window as large as it is. Where the panel's
// thread cannot enter that space, the window's size is the one the panel
// sees, and the capture is stretched to it, as the system stretches the
// window's own surface on the screen.
void ProjectCapture() {
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(gPanel.alpha), 0};
  SIZE size = {gPanel.cxCapture, gPanel.cyCapture};
  POINT source = {0, 0};
  HDC image = gPanel.hdcCapture;
  MemoryBitmap stretched = {0, 0, 0};
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(gPanel.hwndTarget);
  RECT rc = {0, 0, 0, 0};
  if (!previous && GetWindowRect(gPanel.hwndTarget, &rc) &&
      (rc.right - rc.left != size.cx || rc.bottom - rc.top != size.cy)) {
    SIZE seen = {rc.right - rc.left, rc.bottom - rc.top};
    stretched = CreateMemoryBitmap(gPanel.hdcCapture, seen.cx, seen.cy);
    CopyAtSize(stretched.dc, seen, gPanel.hdcCapture, source, size);
    size = seen;
    image = stretched.dc;
  }
  gPanel.lastResult = UpdateLayeredWindow(gPanel.hwndTarget, gPanel.hdcTargetWindow, 0, &size,
                                          image, &source, gPanel.crKey, &blend,
                                          gPanel.layeredFlags);
  LeaveDpiSpace(previous);
  if (stretched.dc) DeleteMemoryBitmap(stretched);
  if (gPanel.lastResult) gPanel.layeredMode = IDC_UPDATELAYERED;
  gPanel.cxCapture = 0;
  gPanel.cyCapture = 0;
}

}  // namespace

// A projection asked for while a capture runs is not made: the running one
// keeps its buffer, and the report keeps its result.
void UpdateLayered() {
  if (gPanel.capturing) return;
  gPanel.capturing = 1;
  if (RenewCapture()) {
    gPanel.lastResult = PrintByDefaultProc();
    ProjectCapture();
  }
  gPanel.capturing = 0;
}

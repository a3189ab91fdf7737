// The picture view as the panel paints it into a handed DC: the capture at
// the pan offset, hidden by a right click, shown again by the next capture.
#include "tests/windows/in_process.h"

#include "core/panel_state.h"

namespace {

using PictureViewInProcess = InProcessTest;

TEST_F(PictureViewInProcess, FollowsThePanAndHides) {
  if (std::string why = LayoutAt96DpiMissing(); !why.empty()) GTEST_SKIP() << why;
  TargetOptions o;
  o.colour = RGB(250, 120, 0);
  HWND target = app.PinnedTarget(o);
  POINT c = ClientOffset(target);
  app.Click(IDC_BITBLT);
  const POINT start = gPanel.ptPicture;  // right of the controls as this system lays them out
  app.Mouse(WM_LBUTTONDOWN, 400, 300);
  app.Mouse(WM_MOUSEMOVE, 100, 250);
  app.Mouse(WM_LBUTTONUP, 100, 250);  // moved by (-300, -50)
  const POINT moved = {start.x - 300, start.y - 50};
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(moved.x + c.x + 5, moved.y + c.y + 45), o.colour);
    EXPECT_EQ(painted.at(moved.x - 1, 20), PaintedPanel::kMarker);
  }
  app.Mouse(WM_LBUTTONDOWN, 300, 300);
  app.Mouse(WM_MOUSEMOVE, 130 - moved.x, 160 - moved.y);
  app.Mouse(WM_LBUTTONUP, 130 - moved.x, 160 - moved.y);  // offset (-170, -140): partly out of view
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), o.colour);  // the picture's (170, 140)
  }
  app.Mouse(WM_RBUTTONDOWN, 10, 10);
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), PaintedPanel::kMarker);  // hidden
  }
  app.Click(IDC_BITBLT_CAPTUREBLT);
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), o.colour);  // shown again at the current offset
  }
  DestroyWindow(target);
}

}  // namespace

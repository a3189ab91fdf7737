// The picture view as the panel paints it into a handed DC: the capture at
// the pan offset, hidden by a right click, shown again by the next capture.
#include "tests/windows/in_process.h"

namespace {

using PictureViewInProcess = InProcessTest;

TEST_F(PictureViewInProcess, FollowsThePanAndHides) {
  if (std::string why = LayoutAt96DpiMissing(); !why.empty()) GTEST_SKIP() << why;
  TargetOptions o;
  o.colour = RGB(250, 120, 0);
  HWND target = app.PinnedTarget(o);
  POINT c = ClientOffset(target);
  app.Click(IDC_BITBLT);
  app.Mouse(WM_LBUTTONDOWN, 400, 300);
  app.Mouse(WM_MOUSEMOVE, 100, 250);
  app.Mouse(WM_LBUTTONUP, 100, 250);  // offset (30, -40)
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(30 + c.x + 5, -40 + c.y + 45), o.colour);
    EXPECT_EQ(painted.at(29, 20), PaintedPanel::kMarker);
  }
  app.Mouse(WM_LBUTTONDOWN, 300, 300);
  app.Mouse(WM_MOUSEMOVE, 100, 200);
  app.Mouse(WM_LBUTTONUP, 100, 200);  // offset (-170, -140): partly out of view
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

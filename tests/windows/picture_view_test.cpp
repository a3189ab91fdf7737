// The captured picture in the panel, panned by dragging.
#include "tests/windows/harness.h"

namespace {

using PictureView = PanelTest;

TEST_F(PictureView, DragPansByTheMouseDisplacement) {
  if (std::string why = LayoutAt96DpiMissing(); !why.empty()) GTEST_SKIP() << why;
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_BITBLT);
  app.Mouse(WM_LBUTTONDOWN, 340, 300);
  app.Mouse(WM_MOUSEMOVE, 300, 310);
  app.Mouse(WM_MOUSEMOVE, 290, 250);
  app.Mouse(WM_LBUTTONUP, 290, 250);
  EXPECT_NE(app.ReportLine(1).find("ptdc: 280,-40"), std::string::npos) << app.ReportLine(1);
  app.Mouse(WM_MOUSEMOVE, 0, 0);  // no button: no pan
  EXPECT_NE(app.ReportLine(1).find("ptdc: 280,-40"), std::string::npos) << app.ReportLine(1);
  // Far to the left and up: the offset has no bounds.
  app.Mouse(WM_LBUTTONDOWN, 340, 300);
  app.Mouse(WM_LBUTTONDOWN, 1, 1);  // a second press while dragging changes nothing
  app.Mouse(WM_MOUSEMOVE, 0, 0);
  app.Mouse(WM_LBUTTONUP, 0, 0);
  EXPECT_NE(app.ReportLine(1).find("ptdc: -60,-340"), std::string::npos) << app.ReportLine(1);
  DestroyWindow(target);
}

}  // namespace

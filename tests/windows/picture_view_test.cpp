// The captured picture in the panel, panned by dragging.
#include "tests/windows/harness.h"

#include <stdio.h>

#include <string>

namespace {

using PictureView = PanelTest;

// The report's field for a picture offset.
std::string Ptdc(LONG x, LONG y) { return "ptdc: " + std::to_string(x) + "," + std::to_string(y); }

TEST_F(PictureView, DragPansByTheMouseDisplacement) {
  if (std::string why = LayoutAt96DpiMissing(); !why.empty()) GTEST_SKIP() << why;
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_BITBLT);
  // Where it starts, right of the controls, is the layout's (ScaledDisplay
  // checks it); the pan moves it from there.
  std::string line = app.ReportLine(1);
  long x = 0, y = 0;
  ASSERT_EQ(sscanf(line.c_str() + line.find("ptdc: ") + 6, "%ld,%ld", &x, &y), 2) << line;
  app.Mouse(WM_LBUTTONDOWN, 340, 300);
  app.Mouse(WM_MOUSEMOVE, 300, 310);
  app.Mouse(WM_MOUSEMOVE, 290, 250);
  app.Mouse(WM_LBUTTONUP, 290, 250);
  EXPECT_NE(app.ReportLine(1).find(Ptdc(x - 50, y - 50)), std::string::npos) << app.ReportLine(1);
  app.Mouse(WM_MOUSEMOVE, 0, 0);  // no button: no pan
  EXPECT_NE(app.ReportLine(1).find(Ptdc(x - 50, y - 50)), std::string::npos) << app.ReportLine(1);
  // Far to the left and up: the offset has no bounds.
  app.Mouse(WM_LBUTTONDOWN, 340, 300);
  app.Mouse(WM_LBUTTONDOWN, 1, 1);  // a second press while dragging changes nothing
  app.Mouse(WM_MOUSEMOVE, 0, 0);
  app.Mouse(WM_LBUTTONUP, 0, 0);
  EXPECT_NE(app.ReportLine(1).find(Ptdc(x - 390, y - 350)), std::string::npos) << app.ReportLine(1);
  DestroyWindow(target);
}

}  // namespace

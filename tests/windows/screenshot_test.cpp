// The scene of the README's screenshot: the panel inspecting a pinned test
// window, with the ring shown and a capture in view. scripts/screenshot.sh
// runs it with LUMIPANE_SCREENSHOT set and photographs the display while it
// waits; in the suite it only checks the scene is what the picture claims.
#include "tests/windows/harness.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

using Screenshot = PanelTest;

TEST_F(Screenshot, PanelInspectingATestWindow) {
  TargetOptions o;
  o.text = "A window under inspection";
  o.rect = {40, 60, 400, 330};
  o.colour = RGB(60, 130, 190);
  HWND target = CreateTarget(o);
  RECT rw;
  GetWindowRect(app.panel(), &rw);
  SetWindowPos(app.panel(), 0, 0, 0, 740, rw.bottom - rw.top, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 120, 90)));
  app.Pin(true);
  app.Click(IDC_BITBLT);
  ClickAt(CentreOf(app.Control(IDC_FRAME_KEY)));  // the ring in the key colour
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 150, 120)));
  std::string report = app.StableReport();
  EXPECT_NE(report.find("\"A window under inspection\""), std::string::npos) << Shown(report);
  HWND frame = RingOf(app);
  EXPECT_TRUE(IsWindowVisible(frame));
  if (getenv("LUMIPANE_SCREENSHOT")) {
    printf("SCENE READY\n");
    fflush(stdout);
    Pump(6000);
  }
  DestroyWindow(target);
}

}  // namespace

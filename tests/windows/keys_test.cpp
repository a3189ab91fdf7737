// F8 and F9 as the user presses them: F8 pins and unpins the target, F9
// takes the key colour, and neither acts when the keys are not allowed.
#include "tests/windows/harness.h"

namespace {

using Keys = PanelTest;

// Holds a key until the panel has seen it, then lets it go.
bool PressSeen(WORD key, const std::function<bool()> &seen) {
  HoldKey(key, true);
  bool ok = WaitUntil(seen, 1500);
  HoldKey(key, false);
  Pump(150);
  return ok;
}

TEST_F(Keys, F8PinsAndUnpins) {
  HWND target = CreateTarget();
  POINT inside = ClientPointOnScreen(target, 40, 40);
  ASSERT_TRUE(app.PointAt(inside));
  ActivatePanel(app.panel());
  ASSERT_TRUE(app.PointAt(inside));
  ASSERT_TRUE(PressSeen(VK_F8, [&] { return app.Checked(IDC_HWND_FIXED) == BST_CHECKED; }));
  EXPECT_EQ(app.Checked(IDC_HWND_FIXED), BST_CHECKED);
  // Pinned: the report keeps naming the target away from it.
  ASSERT_TRUE(app.PointAt(AwayFromTheTargets(2)));
  EXPECT_EQ(ReportLine(app.StableReport(), 5), " \"LUMIPANE test target\"");
  ASSERT_TRUE(PressSeen(VK_F8, [&] { return app.Checked(IDC_HWND_FIXED) == BST_UNCHECKED; }));
  ASSERT_TRUE(app.PointAt(AwayFromTheTargets(2)));
  EXPECT_NE(ReportLine(app.StableReport(), 5), " \"LUMIPANE test target\"");
  DestroyWindow(target);
}

TEST_F(Keys, F9TakesTheKeyColourAndRepaintsTheKeyControls) {
  TargetOptions o;
  o.colour = RGB(30, 160, 70);
  HWND target = CreateTarget(o);
  POINT inside = ClientPointOnScreen(target, 40, 40);
  ActivatePanel(app.panel());
  ASSERT_TRUE(app.PointAt(inside));
  POINT keySquare = CentreOf(app.Control(IDC_FRAME_KEY));
  EXPECT_EQ(ScreenPixel(keySquare), RGB(255, 255, 0));  // the default key: yellow
  ASSERT_TRUE(PressSeen(VK_F9, [&] { return ScreenPixel(keySquare) == o.colour; }));
  EXPECT_EQ(ScreenPixel(keySquare), o.colour);
  RECT check;
  GetWindowRect(app.Control(IDC_COLORKEY), &check);
  EXPECT_EQ(ScreenPixel(POINT{check.right - 3, (check.top + check.bottom) / 2}), o.colour);
  DestroyWindow(target);
}

TEST_F(Keys, DoNothingWhenNotAllowed) {
  HWND target = CreateTarget();
  POINT inside = ClientPointOnScreen(target, 40, 40);
  app.SetChecked(IDC_ALLOW_KEYS, false);
  ActivatePanel(app.panel());
  ASSERT_TRUE(app.PointAt(inside));
  POINT keySquare = CentreOf(app.Control(IDC_FRAME_KEY));
  HoldKey(VK_F8, true);
  HoldKey(VK_F9, true);
  Pump(400);
  HoldKey(VK_F8, false);
  HoldKey(VK_F9, false);
  Pump(200);
  EXPECT_EQ(app.Checked(IDC_HWND_FIXED), BST_UNCHECKED);
  EXPECT_EQ(ScreenPixel(keySquare), RGB(255, 255, 0));
  DestroyWindow(target);
}

}  // namespace

// The live probe: the report follows the cursor over windows the test makes.
#include "tests/wine/harness.h"

namespace {

using Probe = PanelTest;

TEST_F(Probe, ReportNamesTheWindowUnderTheCursor) {
  HWND target = CreateTarget();
  PointAt(ClientPointOnScreen(target, 30, 30));
  std::vector<std::string> lines = SplitLines(app.StableReport());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].rfind(std::string(" \"") + TargetClassName() + "\"", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5], " \"LUMIPANE test target\"");
  DestroyWindow(target);
}

}  // namespace

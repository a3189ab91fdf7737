// Commands that arrive before the panel's first tick, when it has no target.
#include "tests/windows/in_process.h"

// Before its first tick the panel has no target: the commands name window 0.
TEST(CaptureBeforeFirstTick, WindowZeroFailsQuietly) {
  InProcessPanel app;
  ASSERT_TRUE(app.Launch());
  // BitBlt last: its result is the "rv" of the first report.
  for (int id : {IDC_PRINTWINDOW, IDC_WM_PRINT, IDC_PRINTWINDOW_M, IDC_UPDATELAYERED,
                 IDC_ALPHAPRINTWINDOW, IDC_SETLAYERED, IDC_PAINTDESKTOP_C, IDC_BITBLT})
    app.Command(id);
  ASSERT_TRUE(WaitUntil([&] { return !app.Report().empty(); }));
  EXPECT_EQ(ReportedResult(app.Report()), "0");
  EXPECT_EQ(app.Close(), 0);
}

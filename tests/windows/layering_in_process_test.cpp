// UpdateLayeredWindow on a target in the panel's own process, where Wine
// lets it act: it shows no picture, leaves the clipboard alone, and becomes
// the mode the trackbar re-applies.
#include "tests/windows/in_process.h"

#include <commctrl.h>

#include "core/panel_state.h"

namespace {

using LayeringInProcess = InProcessTest;

TEST_F(LayeringInProcess, UpdateLayeredWindowShowsNothing) {
  HWND target = app.PinnedTarget(LayeredTarget());
  PutTextOnClipboard("keep me");
  app.Click(IDC_UPDATELAYERED);
  EXPECT_EQ(app.ReportedResult(), "1");
  EXPECT_FALSE(ReadClipboard().present);
  PaintedPanel painted(app, WM_PAINT);
  EXPECT_EQ(painted.at(340, 60), PaintedPanel::kMarker);  // no picture
  BYTE alpha;
  COLORREF key;
  DWORD flags;
  EXPECT_FALSE(GetLayeredWindowAttributes(target, &key, &alpha, &flags));  // a ULW window now
  // The mode is UpdateLayeredWindow: the trackbar re-applies it.
  app.Click(IDC_COLORKEY);
  app.Click(IDC_COLORKEY);
  EXPECT_EQ(app.ReportedResult(), "0");
  app.MoveTrackbar(100);
  EXPECT_EQ(app.ReportedResult(), "1");
  DestroyWindow(target);
}

// Each message that re-projects the panel projecting itself, seen alone: the
// panel is held still while its last result is set to a value that
// UpdateLayeredWindow never returns, so that only the message under test can
// replace it, and the resize asks for no repaint. Whether the call succeeds
// is the end-to-end Layering test's to check: here, that it is made. The
// repaint is awaited: the panel's thread paints when its queue is empty.
TEST_F(LayeringInProcess, PanelProjectingItselfReprojectsOnResizeAndCaption) {
  ASSERT_TRUE(app.LayerItself(IDC_UPDATELAYERED));
  ASSERT_EQ(app.ReportedResult(), "1");
  const DWORD kNotProjected = 2;
  auto clearResult = [&] {
    Pump(300);
    QuietPanel quiet(app);
    gPanel.lastResult = kNotProjected;
  };
  clearResult();
  Pump(300);
  EXPECT_EQ(gPanel.lastResult, kNotProjected) << "re-projected with nothing asking for it";
  RECT rw;
  GetWindowRect(app.panel(), &rw);
  SetWindowPos(app.panel(), 0, 0, 0, rw.right - rw.left + 40, rw.bottom - rw.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
  EXPECT_NE(gPanel.lastResult, kNotProjected) << "not re-projected on WM_SIZE";
  clearResult();
  SetWindowTextA(app.panel(), "renamed");
  EXPECT_NE(gPanel.lastResult, kNotProjected) << "not re-projected on WM_SETTEXT";
  clearResult();
  InvalidateRect(app.panel(), 0, TRUE);
  EXPECT_TRUE(WaitUntil([&] { return gPanel.lastResult != kNotProjected; }, 2000))
      << "not re-projected on WM_PAINT";
}

}  // namespace

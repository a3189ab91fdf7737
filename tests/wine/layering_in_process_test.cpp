// UpdateLayeredWindow on a target in the panel's own process, where Wine
// lets it act: it shows no picture, leaves the clipboard alone, and becomes
// the mode the trackbar re-applies.
#include "tests/wine/in_process.h"

#include <commctrl.h>

namespace {

using LayeringInProcess = InProcessTest;

TEST_F(LayeringInProcess, UpdateLayeredWindowShowsNothing) {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = app.PinnedTarget(o);
  PutTextOnClipboard("keep me");
  app.Click(IDC_UPDATELAYERED);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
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
  EXPECT_EQ(app.ReportedResult(), " rv: 0");
  HWND bar = app.Control(IDC_ALPHA);
  SendMessageA(bar, TBM_SETPOS, TRUE, 100);
  SendMessageA(app.panel(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 100), reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  DestroyWindow(target);
}

}  // namespace

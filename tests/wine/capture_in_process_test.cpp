// Captures of windows that live in the panel's own process, where every
// method can draw, and the picture as the panel's own DC shows it.
#include "tests/wine/in_process.h"

#include <commctrl.h>
#include <stdio.h>

#include "tests/wine/gdi_count.h"

namespace {

using CaptureInProcess = InProcessTest;

TEST_F(CaptureInProcess, EveryMethodCopiesTheTarget) {
  TargetOptions o;
  o.colour = RGB(200, 40, 60);
  HWND target = app.PinnedTarget(o);
  POINT c = ClientOffset(target);
  RECT rw;
  GetWindowRect(target, &rw);
  for (int method : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT, IDC_PRINTWINDOW,
                     IDC_PRINTWINDOW_M, IDC_ALPHAPRINTWINDOW}) {
    app.Click(method);
    ClipboardPicture picture = ReadClipboard();
    EXPECT_EQ(picture.at(c.x + 10, c.y + 10), o.colour) << method;
    EXPECT_EQ(picture.size.cx, rw.right - rw.left) << method;
    EXPECT_EQ(picture.size.cy, rw.bottom - rw.top) << method;
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(330 + c.x + 10, 10 + c.y + 10), o.colour) << method;
    EXPECT_EQ(painted.at(329, 15), PaintedPanel::kMarker) << method;
  }
  if (RunningOnWine())
    NoteWineDifference("frame in WM_PRINT and PrintWindow images",
                       "Wine draws no frame and puts the client content at the image's origin; "
                       "the client pixels checked here are the target's on both systems");
  DestroyWindow(target);
}

TEST_F(CaptureInProcess, PrintWindowThroughTheTopLevelCropsToAChild) {
  TargetOptions parentOptions;
  parentOptions.colour = RGB(200, 40, 60);
  HWND parent = CreateTarget(parentOptions);
  TargetOptions childOptions;
  childOptions.colour = RGB(20, 40, 220);
  childOptions.parent = parent;
  childOptions.style = WS_CHILD | WS_VISIBLE;
  childOptions.rect = {20, 20, 120, 80};
  HWND child = CreateTarget(childOptions);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(child, 10, 10)));
  SendMessageA(app.Control(IDC_HWND_FIXED), BM_SETCHECK, BST_CHECKED, 0);
  app.Click(IDC_PRINTWINDOW_M);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  ClipboardPicture picture = ReadClipboard();
  COLORREF inside = picture.at(10, 10);
  EXPECT_EQ(picture.size.cx, 100);  // the child's size, cut from the top-level image
  EXPECT_EQ(picture.size.cy, 60);
  if (RunningOnWine()) {
    NoteWineDifference("PrintWindow of a top-level window with children",
                       "Wine prints only the top-level window's own client content, at the "
                       "origin, so the child's part shows the parent's colour");
    EXPECT_EQ(inside, parentOptions.colour);
  } else {
    EXPECT_EQ(inside, childOptions.colour);
  }
  DestroyWindow(parent);
}

TEST_F(CaptureInProcess, CapturesLeakNothing) {
  HWND target = app.PinnedTarget();
  const int all[] = {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT, IDC_PRINTWINDOW,
                     IDC_PRINTWINDOW_M, IDC_ALPHAPRINTWINDOW, IDC_PAINTDESKTOP_NC,
                     IDC_PAINTDESKTOP_C};
  for (int id : all) app.Click(id);  // caches warm, one capture held
  unsigned before = QuietCount(app).gdi;
  for (int round = 0; round < 5; ++round)
    for (int id : all) app.Click(id);
  EXPECT_EQ(QuietCount(app).gdi, before);
  DestroyWindow(target);
}

TEST_F(CaptureInProcess, DestroyedTargetFailsQuietly) {
  HWND target = app.PinnedTarget();
  app.Click(IDC_BITBLT);
  unsigned before = QuietCount(app).gdi;
  DestroyWindow(target);
  Pump(300);
  // The destroyed window's DC gives no buffer to capture into: no method
  // runs, and each reports that the capture failed.
  for (int id : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_UPDATELAYERED, IDC_ALPHAPRINTWINDOW,
                 IDC_PRINTWINDOW, IDC_PRINTWINDOW_M}) {
    app.Click(id);
    EXPECT_EQ(app.ReportedResult(), " rv: 0") << id;
  }
  EXPECT_TRUE(IsWindow(app.panel()));
  // The capture buffer of the live target is gone, and nothing took its place.
  EXPECT_LE(QuietCount(app).gdi, before);
}

}  // namespace

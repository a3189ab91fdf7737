// Captures of windows that live in the panel's own process, where every
// method can draw, and the picture as the panel's own DC shows it.
#include "tests/wine/in_process.h"

#include <commctrl.h>
#include <stdio.h>

#include "tests/wine/gdi_count.h"

namespace {

using CaptureInProcess = InProcessTest;

HWND PinnedTarget(const InProcessPanel &app, TargetOptions o = TargetOptions()) {
  HWND target = CreateTarget(o);
  EXPECT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  SendMessageA(app.Control(IDC_HWND_FIXED), BM_SETCHECK, BST_CHECKED, 0);
  return target;
}

void Click(const InProcessPanel &app, int id) { SendMessageA(app.Control(id), BM_CLICK, 0, 0); }

std::string Rv(const InProcessPanel &app) {
  Pump(250);  // the next tick publishes it
  std::string line = SplitLines(app.Report())[2];
  return line.substr(0, line.find("    a:"));
}

void Mouse(const InProcessPanel &app, UINT message, int x, int y) {
  SendMessageA(app.panel(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

TEST_F(CaptureInProcess, EveryMethodCopiesTheTarget) {
  TargetOptions o;
  o.colour = RGB(200, 40, 60);
  HWND target = PinnedTarget(app, o);
  POINT c = ClientOffset(target);
  RECT rw;
  GetWindowRect(target, &rw);
  for (int method : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT, IDC_PRINTWINDOW,
                     IDC_PRINTWINDOW_M, IDC_ALPHAPRINTWINDOW}) {
    Click(app, method);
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
  Click(app, IDC_PRINTWINDOW_M);
  EXPECT_EQ(Rv(app), " rv: 1");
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

TEST_F(CaptureInProcess, PictureFollowsThePanAndHides) {
  TargetOptions o;
  o.colour = RGB(250, 120, 0);
  HWND target = PinnedTarget(app, o);
  POINT c = ClientOffset(target);
  Click(app, IDC_BITBLT);
  Mouse(app, WM_LBUTTONDOWN, 400, 300);
  Mouse(app, WM_MOUSEMOVE, 100, 250);
  Mouse(app, WM_LBUTTONUP, 100, 250);  // offset (30, -40)
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(30 + c.x + 5, -40 + c.y + 45), o.colour);
    EXPECT_EQ(painted.at(29, 20), PaintedPanel::kMarker);
  }
  Mouse(app, WM_LBUTTONDOWN, 300, 300);
  Mouse(app, WM_MOUSEMOVE, 100, 200);
  Mouse(app, WM_LBUTTONUP, 100, 200);  // offset (-170, -140): partly out of view
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), o.colour);  // the picture's (170, 140)
  }
  Mouse(app, WM_RBUTTONDOWN, 10, 10);
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), PaintedPanel::kMarker);  // hidden
  }
  Click(app, IDC_BITBLT_CAPTUREBLT);
  {
    PaintedPanel painted(app, WM_PAINT);
    EXPECT_EQ(painted.at(0, 0), o.colour);  // shown again at the current offset
  }
  DestroyWindow(target);
}

bool ClipboardHasBitmap() {
  OpenClipboard(0);
  bool has = GetClipboardData(CF_BITMAP) != 0;
  CloseClipboard();
  return has;
}

TEST_F(CaptureInProcess, UpdateLayeredWindowShowsNothing) {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = PinnedTarget(app, o);
  PutTextOnClipboard("keep me");
  Click(app, IDC_UPDATELAYERED);
  EXPECT_EQ(Rv(app), " rv: 1");
  EXPECT_FALSE(ClipboardHasBitmap());
  PaintedPanel painted(app, WM_PAINT);
  EXPECT_EQ(painted.at(340, 60), PaintedPanel::kMarker);  // no picture
  BYTE alpha;
  COLORREF key;
  DWORD flags;
  EXPECT_FALSE(GetLayeredWindowAttributes(target, &key, &alpha, &flags));  // a ULW window now
  // The mode is UpdateLayeredWindow: the trackbar re-applies it.
  Click(app, IDC_COLORKEY);
  Click(app, IDC_COLORKEY);
  EXPECT_EQ(Rv(app), " rv: 0");
  HWND bar = app.Control(IDC_ALPHA);
  SendMessageA(bar, TBM_SETPOS, TRUE, 100);
  SendMessageA(app.panel(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 100), reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(Rv(app), " rv: 1");
  DestroyWindow(target);
}

TEST_F(CaptureInProcess, CapturesLeakNothing) {
  HWND target = PinnedTarget(app);
  const int all[] = {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT, IDC_PRINTWINDOW,
                     IDC_PRINTWINDOW_M, IDC_ALPHAPRINTWINDOW, IDC_PAINTDESKTOP_NC,
                     IDC_PAINTDESKTOP_C};
  for (int id : all) Click(app, id);  // caches warm, one capture held
  Pump(300);
  unsigned before = CountGdiObjects();
  for (int round = 0; round < 5; ++round)
    for (int id : all) Click(app, id);
  Pump(300);
  EXPECT_EQ(CountGdiObjects(), before);
  DestroyWindow(target);
}

TEST_F(CaptureInProcess, DestroyedTargetFailsQuietly) {
  HWND target = PinnedTarget(app);
  Click(app, IDC_BITBLT);
  Pump(300);
  unsigned before = CountGdiObjects();
  DestroyWindow(target);
  Pump(300);
  for (int id : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_UPDATELAYERED, IDC_ALPHAPRINTWINDOW}) {
    Click(app, id);
    EXPECT_EQ(Rv(app), " rv: 0") << id;
  }
  for (int id : {IDC_PRINTWINDOW, IDC_PRINTWINDOW_M}) {
    Click(app, id);
    if (RunningOnWine()) {
      NoteWineDifference("PrintWindow of a destroyed window",
                         "Wine's PrintWindow only sends WM_PRINT and always answers TRUE");
      EXPECT_EQ(Rv(app), " rv: 1") << id;
    } else {
      EXPECT_EQ(Rv(app), " rv: 0") << id;
    }
  }
  EXPECT_TRUE(IsWindow(app.panel()));
  Pump(300);
  // The capture buffer of the live target is gone, and nothing took its place.
  EXPECT_LE(CountGdiObjects(), before);
}

}  // namespace

// Before its first tick the panel has no target: the commands name window 0.
TEST(CaptureBeforeFirstTick, WindowZeroFailsQuietly) {
  InProcessPanel app;
  ASSERT_TRUE(app.Launch());
  // BitBlt last: its result is the "rv" of the first report.
  for (int id : {IDC_PRINTWINDOW, IDC_WM_PRINT, IDC_PRINTWINDOW_M, IDC_UPDATELAYERED,
                 IDC_ALPHAPRINTWINDOW, IDC_SETLAYERED, IDC_PAINTDESKTOP_C, IDC_BITBLT})
    SendMessageA(app.panel(), WM_COMMAND, id, reinterpret_cast<LPARAM>(app.Control(id)));
  ASSERT_TRUE(WaitUntil([&] { return !app.Report().empty(); }));
  std::string line = SplitLines(app.Report())[2];
  EXPECT_EQ(line.substr(0, line.find("    a:")), " rv: 0");
  EXPECT_EQ(app.Close(), 0);
}

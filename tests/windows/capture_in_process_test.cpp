// Captures of windows that live in the panel's own process, where every
// method can draw, the picture as the panel's own DC shows it, and the
// panel printing itself while it projects itself.
#include "tests/windows/in_process.h"

#include <commctrl.h>
#include <stdio.h>

#include "core/panel_state.h"
#include "tests/windows/object_count.h"

namespace {

using CaptureInProcess = InProcessTest;

TEST_F(CaptureInProcess, EveryMethodCopiesTheTarget) {
  if (std::string why = LayoutAt96DpiMissing(); !why.empty()) GTEST_SKIP() << why;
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
    const POINT start = gPanel.ptPicture;
    EXPECT_EQ(painted.at(start.x + c.x + 10, start.y + c.y + 10), o.colour) << method;
    EXPECT_EQ(painted.at(start.x - 1, start.y + 5), PaintedPanel::kMarker) << method;
    // The picture's corner: the frame, or where Wine puts the client.
    bool printed = method == IDC_WM_PRINT || method == IDC_PRINTWINDOW || method == IDC_PRINTWINDOW_M;
    if (printed && WineDiffers(kPrintedWithoutFrame))
      EXPECT_EQ(picture.at(1, 1), o.colour) << method;
    else
      EXPECT_NE(picture.at(1, 1), o.colour) << method;
  }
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
  app.Pin(true);
  app.Click(IDC_PRINTWINDOW_M);
  EXPECT_EQ(app.ReportedResult(), "1");
  ClipboardPicture picture = ReadClipboard();
  COLORREF inside = picture.at(10, 10);
  EXPECT_EQ(picture.size.cx, 100);  // the child's size, cut from the top-level image
  EXPECT_EQ(picture.size.cy, 60);
  EXPECT_EQ(inside, WineOrWindows(kPrintedWithoutChildren, parentOptions.colour, childOptions.colour));
  DestroyWindow(parent);
}

// What reaches the panel while PrintWindow prints it. On Windows,
// PrintWindow has the printed window paint itself; Wine sends WM_PRINT
// instead, and its default handling reaches no child window, so the test
// subclasses the panel and sends the message from its WM_PRINT (which only
// PrintWindow sends: the program calls the default procedure directly for
// its own WM_PRINT methods). It notes whether the capture's buffer
// outlived the message and what a handed DC was given.
struct PrintInterruption {
  const char *what;
  void (*arrive)(HWND panel);
  bool handsDc;
};

struct PrintWatch {
  const InProcessPanel *app;
  const PrintInterruption *interruption;
  WNDPROC previous;
  int interruptions;
  bool bufferKept;
  SIZE sizeAfter;
  COLORREF painted;  // a handed DC's pixel in the picture
  COLORREF buffer;   // the buffer's pixel there
} gPrint;

LRESULT CALLBACK InterruptedWhenPrinted(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINT) {
    HDC buffer = gPanel.hdcCapture;
    gPrint.interruption->arrive(hwnd);
    ++gPrint.interruptions;
    gPrint.bufferKept = gPanel.hdcCapture == buffer &&
                        GetObjectType(reinterpret_cast<HGDIOBJ>(wParam)) == OBJ_MEMDC;
    gPrint.sizeAfter = SIZE{gPanel.cxCapture, gPanel.cyCapture};
  }
  return CallWindowProcA(gPrint.previous, hwnd, message, wParam, lParam);
}

const PrintInterruption kInterruptions[] = {
    {"its repaint", [](HWND panel) { SendMessageA(panel, WM_PAINT, 0, 0); }, false},
    {"a repaint into a handed DC",
     [](HWND) {
       PaintedPanel painted(*gPrint.app, WM_PAINT);
       gPrint.painted = painted.at(gPanel.ptPicture.x + 5, gPanel.ptPicture.y + 5);
       gPrint.buffer = GetPixel(gPanel.hdcCapture, 5, 5);
     },
     true},
    {"a caption change",
     [](HWND panel) { SendMessageA(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("printing")); },
     false},
};

// The panel pinned as its own target and projecting itself: its repaint,
// resize and caption change re-project, which is a capture. Inside
// PrintWindow of the panel none starts a second capture: the capture in
// progress keeps its buffer and puts a copy of the panel's size on the
// clipboard, never a 1x1 one; a repaint draws the buffer as it is.
TEST_F(CaptureInProcess, NoCaptureStartsInsideThePanelsPrint) {
  ASSERT_TRUE(app.LayerItself(IDC_UPDATELAYERED));
  ASSERT_EQ(app.ReportedResult(), "1");
  SIZE panel = WindowSize(app.panel());
  gPrint = PrintWatch();
  gPrint.app = &app;
  gPrint.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      app.panel(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(InterruptedWhenPrinted)));
  for (const PrintInterruption &interruption : kInterruptions) {
    for (int method : {IDC_PRINTWINDOW, IDC_PRINTWINDOW_M}) {
      gPrint.interruption = &interruption;
      gPrint.interruptions = 0;
      app.Click(method);
      SCOPED_TRACE(std::string(interruption.what) + ", method " + std::to_string(method));
      EXPECT_EQ(gPrint.interruptions, 1);
      EXPECT_TRUE(gPrint.bufferKept);
      EXPECT_EQ(gPrint.sizeAfter.cx, panel.cx);
      EXPECT_EQ(gPrint.sizeAfter.cy, panel.cy);
      if (interruption.handsDc) {
        EXPECT_NE(gPrint.painted, PaintedPanel::kMarker);
        EXPECT_EQ(gPrint.painted, gPrint.buffer);
      }
      ClipboardPicture picture = ReadClipboard();
      EXPECT_TRUE(picture.readable);
      EXPECT_EQ(picture.size.cx, panel.cx);
      EXPECT_EQ(picture.size.cy, panel.cy);
    }
  }
  SetWindowLongPtrA(app.panel(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gPrint.previous));
  // Once a capture is over, the next one starts.
  PutTextOnClipboard("before");
  app.Click(IDC_BITBLT);
  ClipboardPicture picture = ReadClipboard();
  EXPECT_EQ(picture.size.cx, panel.cx);
  EXPECT_EQ(picture.size.cy, panel.cy);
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
    EXPECT_EQ(app.ReportedResult(), "0") << id;
  }
  EXPECT_TRUE(IsWindow(app.panel()));
  // The capture buffer of the live target is gone, and nothing took its place.
  EXPECT_LE(QuietCount(app).gdi, before);
}

// A window that is destroyed while it is printed.
LRESULT CALLBACK GoneWhilePrintedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINTCLIENT) {
    DestroyWindow(hwnd);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A target gone by the time its picture is handed over (a window whose
// process ended while the capture waited on it) cannot own the clipboard:
// the panel owns it, and the picture reaches it.
TEST_F(CaptureInProcess, PictureOfATargetGoneMidCaptureReachesTheClipboard) {
  TargetOptions o;
  o.className = TestClass("LumipaneGoneWhilePrinted", GoneWhilePrintedProc);
  HWND target = app.PinnedTarget(o);
  SIZE size = WindowSize(target);
  PutTextOnClipboard("before");
  app.Click(IDC_WM_PRINT);
  ASSERT_FALSE(IsWindow(target));  // gone during the capture
  ClipboardPicture picture = ReadClipboard();
  EXPECT_TRUE(picture.present);
  EXPECT_EQ(picture.size.cx, size.cx);
  EXPECT_EQ(picture.size.cy, size.cy);
  EXPECT_EQ(GetClipboardOwner(), app.panel());
}

}  // namespace

// Captures of a pinned target of another process: the bitmap on the
// clipboard, the result in the report, and what a capture that cannot be
// made leaves alone.
#include "tests/windows/harness.h"


namespace {

using Capture = PanelTest;

// A side past what any window or bitmap may have.
const int kHugeSide = 100000;

void SetColour(HWND target, COLORREF colour) {
  SetWindowLongPtrA(target, GWLP_USERDATA, colour);
  InvalidateRect(target, 0, TRUE);
  UpdateWindow(target);
  Pump(100);
}

// ---------------------------------------------------------------------------

TEST_F(Capture, ScreenCopiesGoToThePanelAndTheClipboard) {
  TargetOptions o;
  o.colour = RGB(200, 40, 60);
  HWND target = app.PinnedTarget(o);
  POINT client = ClientOffset(target);
  for (int method : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT}) {
    PutTextOnClipboard("before");
    app.Click(method);
    EXPECT_EQ(app.ReportedResult(), "1") << method;
    ClipboardPicture picture = app.ReadCapture();
    ASSERT_TRUE(picture.present) << method;
    EXPECT_EQ(picture.size.cx, WindowSize(target).cx);
    EXPECT_EQ(picture.size.cy, WindowSize(target).cy);
    EXPECT_EQ(picture.at(client.x + 10, client.y + 10), o.colour) << method;
    EXPECT_EQ(picture.at(picture.size.cx - client.x - 5, picture.size.cy - 8), o.colour) << method;
  }
  DestroyWindow(target);
}

TEST_F(Capture, SecondCaptureReplacesTheFirstOnTheClipboard) {
  TargetOptions o;
  o.colour = RGB(10, 200, 10);
  HWND target = app.PinnedTarget(o);
  POINT client = ClientOffset(target);
  PutTextOnClipboard("before");
  app.Click(IDC_BITBLT);
  ClipboardPicture first = app.ReadCapture();
  ASSERT_TRUE(first.present);
  EXPECT_EQ(first.at(client.x + 10, client.y + 10), o.colour);
  SetColour(target, RGB(10, 10, 200));
  app.Click(IDC_BITBLT);
  ClipboardPicture second = app.ReadCapture();
  ASSERT_TRUE(second.present);
  EXPECT_EQ(second.at(client.x + 10, client.y + 10), RGB(10, 10, 200));
  DestroyWindow(target);
}

// The default WM_PRINT sends WM_PRINTCLIENT with the panel's DC, a handle
// that is no good in the target's process, so the client stays black on
// every system; PrintWindow has the window paint itself on Windows.
TEST_F(Capture, PrintMethodsOfAnotherProcesssWindow) {
  TargetOptions o;
  HWND target = app.PinnedTarget(o);
  POINT client = ClientOffset(target);
  for (int method : {IDC_WM_PRINT, IDC_PRINTWINDOW, IDC_PRINTWINDOW_M}) {
    COLORREF printed = method == IDC_WM_PRINT
                           ? RGB(0, 0, 0)
                           : WineOrWindows(kPrintAcrossProcesses, RGB(0, 0, 0), o.colour);
    PutTextOnClipboard("before");
    app.Click(method);
    ClipboardPicture picture = app.ReadCapture();
    ASSERT_TRUE(picture.present) << method;
    EXPECT_EQ(picture.size.cx, WindowSize(target).cx) << method;
    EXPECT_EQ(picture.size.cy, WindowSize(target).cy) << method;
    EXPECT_EQ(picture.at(client.x + 10, client.y + 10), printed) << method;
  }
  DestroyWindow(target);
}

// The call itself is checked in-process; here only what crosses processes.
// What Windows answers for another process's window is documented nowhere,
// so only Wine's refusal is held.
TEST_F(Capture, UpdateLayeredWindowOfAnotherProcessLeavesTheClipboard) {
  HWND target = app.PinnedTarget(LayeredTarget());
  PutTextOnClipboard("keep me");
  app.Click(IDC_UPDATELAYERED);
  EXPECT_EQ(ClipboardText(), "keep me");
  if (WineDiffers(kUpdateLayeredAcrossProcesses)) EXPECT_EQ(app.ReportedResult(), "0");
  DestroyWindow(target);
}

// A window that lets itself be sized to nothing, or past the screen.
LRESULT CALLBACK GrowingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    MINMAXINFO *info = reinterpret_cast<MINMAXINFO *>(lParam);
    info->ptMinTrackSize = POINT{0, 0};
    info->ptMaxSize = info->ptMaxTrackSize = POINT{kHugeSide, kHugeSide};
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND PinnedTargetOfSize(const PanelProcess &app, int width, int height) {
  TargetOptions o;
  o.className = TestClass("LumipaneGrowingTarget", GrowingProc);
  HWND target = app.PinnedTarget(o);
  SetWindowPos(target, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(100);
  return target;
}

// No bitmap can hold the capture: the report says the capture failed and
// the clipboard keeps what it had.
TEST_F(Capture, TargetTooLargeForABitmapLeavesTheClipboard) {
  HWND target = PinnedTargetOfSize(app, kHugeSide, kHugeSide);
  // The system may cap a window's size, but not below 32,000 pixels a side:
  // 4 GB at four bytes a pixel.
  ASSERT_GE(WindowSize(target).cx, 32000);
  ASSERT_GE(WindowSize(target).cy, 32000);
  for (int method : {IDC_BITBLT, IDC_WM_PRINT, IDC_PRINTWINDOW, IDC_ALPHAPRINTWINDOW}) {
    PutTextOnClipboard("keep me");
    app.Click(method);
    EXPECT_EQ(app.ReportedResult(), "0") << method;
    EXPECT_EQ(ClipboardText(), "keep me") << method;
  }
  // A capture that fits still works afterwards.
  SetWindowPos(target, 0, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(100);
  app.Click(IDC_BITBLT);
  EXPECT_EQ(app.ReportedResult(), "1");
  ClipboardPicture picture = app.ReadCapture();
  ASSERT_TRUE(picture.present);
  EXPECT_EQ(picture.size.cx, 200);
  DestroyWindow(target);
}

// An empty capture has no picture: the system's stock 1x1 bitmap that a
// zero-sized bitmap request gives never reaches the clipboard.
TEST_F(Capture, TargetOfZeroSizeLeavesTheClipboard) {
  for (SIZE size : {SIZE{0, 0}, SIZE{0, 50}, SIZE{50, 0}}) {
    HWND target = PinnedTargetOfSize(app, size.cx, size.cy);
    ASSERT_EQ(WindowSize(target).cx, size.cx);
    ASSERT_EQ(WindowSize(target).cy, size.cy);
    for (int method : {IDC_BITBLT, IDC_WM_PRINT}) {
      PutTextOnClipboard("keep me");
      app.Click(method);
      EXPECT_EQ(ClipboardText(), "keep me") << method << " " << size.cx << "x" << size.cy;
      EXPECT_FALSE(ReadClipboard().present) << method;
    }
    EXPECT_TRUE(IsWindow(app.panel()));
    DestroyWindow(target);
    app.Pin(false);
  }
}

// Another program holding the clipboard open, as clipboard managers and
// remote-desktop clients do for a moment; a thread of this process stands
// for it. It opens the clipboard before the constructor returns and closes
// it holdMs later.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD holdMs) : holdMs_(holdMs) {
    thread_ = CreateThread(0, 0, Run, this, 0, 0);
    WaitForSingleObject(opened_, 5000);
  }
  ~ClipboardHolder() {
    WaitForSingleObject(thread_, 20000);
    CloseHandle(thread_);
    CloseHandle(opened_);
  }
  bool held() const { return held_; }
  ClipboardHolder(const ClipboardHolder &) = delete;
  ClipboardHolder &operator=(const ClipboardHolder &) = delete;

 private:
  static DWORD WINAPI Run(void *p) {
    ClipboardHolder *self = static_cast<ClipboardHolder *>(p);
    self->held_ = OpenClipboard(0) != FALSE;
    SetEvent(self->opened_);
    if (!self->held_) return 0;
    Sleep(self->holdMs_);
    CloseClipboard();
    return 0;
  }
  DWORD holdMs_;
  bool held_ = false;
  HANDLE opened_ = CreateEventA(0, TRUE, FALSE, 0);
  HANDLE thread_ = 0;
};

// Text on the clipboard, then a BitBlt capture while another program holds
// the clipboard open for holdMs; whether it could hold it.
bool BitBltWhileTheClipboardIsHeld(const PanelProcess &app, DWORD holdMs) {
  PutTextOnClipboard("keep me");
  ClipboardHolder holder(holdMs);
  if (!holder.held()) return false;
  app.Click(IDC_BITBLT);
  return true;
}

// A clipboard held for a moment is waited for: the picture reaches it.
TEST_F(Capture, ClipboardHeldForAMomentIsWaitedFor) {
  HWND target = app.PinnedTarget(TargetOptions());
  ASSERT_TRUE(BitBltWhileTheClipboardIsHeld(app, 150));
  EXPECT_EQ(app.ReportedResult(), "1");
  ClipboardPicture picture = app.ReadCapture();
  ASSERT_TRUE(picture.present);
  EXPECT_EQ(picture.size.cx, WindowSize(target).cx);
  EXPECT_EQ(picture.size.cy, WindowSize(target).cy);
  DestroyWindow(target);
}

// A clipboard held past the panel's wait keeps what it holds, and the
// capture does not pass for one that reached it: its result reads 0.
TEST_F(Capture, ClipboardHeldLongerLeavesItAndReportsTheFailure) {
  HWND target = app.PinnedTarget(TargetOptions());
  ASSERT_TRUE(BitBltWhileTheClipboardIsHeld(app, 4000));
  EXPECT_EQ(app.ReportedResult(), "0");
  EXPECT_EQ(ClipboardText(), "keep me");
  EXPECT_FALSE(ReadClipboard().present);
  // Once the clipboard is free, a capture reaches it again.
  app.Click(IDC_BITBLT);
  EXPECT_EQ(app.ReportedResult(), "1");
  EXPECT_TRUE(app.ReadCapture().present);
  DestroyWindow(target);
}

TEST_F(Capture, PaintDesktopReportsItsResult) {
  HWND target = app.PinnedTarget(TargetOptions());
  for (int id : {IDC_PAINTDESKTOP_NC, IDC_PAINTDESKTOP_C}) {
    app.Click(IDC_COLORKEY);
    app.Click(IDC_COLORKEY);  // rv 0 from the colour-key box
    ASSERT_EQ(app.ReportedResult(), "0");
    app.Click(id);
    EXPECT_EQ(app.ReportedResult(), "1") << id;  // PaintDesktop's TRUE
  }
  DestroyWindow(target);
}

}  // namespace

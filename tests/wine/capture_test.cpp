// Captures and layering on a pinned target of another process: the picture
// in the panel, the bitmap on the clipboard, the layered attributes, the pan.
#include "tests/wine/harness.h"

#include <commctrl.h>
#include <stdio.h>

namespace {

using Capture = PanelTest;
using Layering = PanelTest;
using PictureView = PanelTest;

// A side past what any window or bitmap may have.
const int kHugeSide = 100000;




std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(0)) return text;
  if (HANDLE memory = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char *>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

SIZE WindowSize(HWND w) {
  RECT rc;
  GetWindowRect(w, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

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
    EXPECT_EQ(app.ReportedResult(), " rv: 1") << method;
    ClipboardPicture picture = ReadClipboard();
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
  app.Click(IDC_BITBLT);
  EXPECT_EQ(ReadClipboard().at(client.x + 10, client.y + 10), o.colour);
  SetColour(target, RGB(10, 10, 200));
  app.Click(IDC_BITBLT);
  ClipboardPicture second = ReadClipboard();
  EXPECT_EQ(second.at(client.x + 10, client.y + 10), RGB(10, 10, 200));
  DestroyWindow(target);
}

TEST_F(Capture, PrintMethodsOfAnotherProcesssWindow) {
  HWND target = app.PinnedTarget(TargetOptions());
  for (int method : {IDC_WM_PRINT, IDC_PRINTWINDOW, IDC_PRINTWINDOW_M}) {
    app.Click(method);
    ClipboardPicture picture = ReadClipboard();
    ASSERT_TRUE(picture.present) << method;
    EXPECT_EQ(picture.size.cx, WindowSize(target).cx) << method;
    EXPECT_EQ(picture.size.cy, WindowSize(target).cy) << method;
  }
  if (RunningOnWine())
    NoteWineDifference("WM_PRINT and PrintWindow of another process's window",
                       "Wine cannot print across processes: nothing is drawn (the pixels are "
                       "checked by the in-process tests)");
  DestroyWindow(target);
}

// The call itself is checked in-process; here only what crosses processes.
TEST_F(Capture, UpdateLayeredWindowOfAnotherProcessLeavesTheClipboard) {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = app.PinnedTarget(o);
  PutTextOnClipboard("keep me");
  app.Click(IDC_UPDATELAYERED);
  EXPECT_EQ(ClipboardText(), "keep me");
  if (RunningOnWine()) {
    NoteWineDifference("UpdateLayeredWindow on another process's window",
                       "Wine keeps a window's surface in its own process and refuses the call");
    EXPECT_EQ(app.ReportedResult(), " rv: 0");
  }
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
  WNDCLASSA wc = {};
  wc.lpfnWndProc = GrowingProc;
  wc.hInstance = GetModuleHandleA(0);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = "LumipaneGrowingTarget";
  RegisterClassA(&wc);
  TargetOptions o;
  o.className = wc.lpszClassName;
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
    EXPECT_EQ(app.ReportedResult(), " rv: 0") << method;
    EXPECT_EQ(ClipboardText(), "keep me") << method;
  }
  // A capture that fits still works afterwards.
  SetWindowPos(target, 0, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(100);
  app.Click(IDC_BITBLT);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  EXPECT_EQ(ReadClipboard().size.cx, 200);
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

TEST_F(Capture, PaintDesktopReportsItsResult) {
  HWND target = app.PinnedTarget(TargetOptions());
  for (int id : {IDC_PAINTDESKTOP_NC, IDC_PAINTDESKTOP_C}) {
    app.Click(IDC_COLORKEY);
    app.Click(IDC_COLORKEY);  // rv 0 from the colour-key box
    ASSERT_EQ(app.ReportedResult(), " rv: 0");
    app.Click(id);
    EXPECT_EQ(app.ReportedResult(), " rv: 1") << id;  // PaintDesktop's TRUE
  }
  DestroyWindow(target);
}

// ---------------------------------------------------------------------------

struct Attributes {
  BOOL ok;
  COLORREF key;
  BYTE alpha;
  DWORD flags;
};

Attributes LayeredAttributes(HWND w) {
  Attributes a = {};
  a.ok = GetLayeredWindowAttributes(w, &a.key, &a.alpha, &a.flags);
  return a;
}

TEST_F(Layering, SetLayeredNeedsTheLayeredStyle) {
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_SETLAYERED);
  EXPECT_EQ(app.ReportedResult(), " rv: 0");
  app.MoveTrackbar(90);  // no mode: nothing is applied
  EXPECT_FALSE(LayeredAttributes(target).ok);
  DestroyWindow(target);
}

TEST_F(Layering, AlphaModeFollowsTheTrackbarColourKeyModeDoesNot) {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = app.PinnedTarget(o);
  app.Click(IDC_SETLAYERED);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  Attributes a = LayeredAttributes(target);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.alpha, 222);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_ALPHA));
  for (int position : {0, 128, 255}) {
    app.MoveTrackbar(position);
    EXPECT_EQ(LayeredAttributes(target).alpha, position);
  }
  // The colour-key box re-applies the call with the colour key.
  app.Click(IDC_COLORKEY);
  a = LayeredAttributes(target);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_COLORKEY));
  EXPECT_EQ(a.key, RGB(255, 255, 0));
  EXPECT_EQ(app.ReportedResult(), " rv: 0");  // what the click returned
  app.MoveTrackbar(40);          // colour-key mode: not re-applied
  EXPECT_EQ(LayeredAttributes(target).flags, static_cast<DWORD>(LWA_COLORKEY));
  EXPECT_NE(app.ReportLine(2).find("a:40"), std::string::npos);
  DestroyWindow(target);
}

TEST_F(Layering, AlphaPrintRestoresTheTopLevelWindow) {
  TargetOptions o;
  o.colour = RGB(90, 90, 30);
  HWND target = app.PinnedTarget(o);
  LONG ex = GetWindowLongA(target, GWL_EXSTYLE);
  app.Click(IDC_ALPHAPRINTWINDOW);
  EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE), ex);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  ClipboardPicture picture = ReadClipboard();
  EXPECT_EQ(picture.size.cx, WindowSize(target).cx);
  // Alpha and the flags are back: a later call uses 222 and LWA_ALPHA.
  EXPECT_NE(app.ReportLine(2).find("a:222"), std::string::npos);
  SetWindowLongA(target, GWL_EXSTYLE, ex | WS_EX_LAYERED);
  app.Click(IDC_SETLAYERED);
  Attributes a = LayeredAttributes(target);
  EXPECT_EQ(a.alpha, 222);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_ALPHA));
  DestroyWindow(target);
}

// A window that was layered before AlphaPrintWindow looks as before after
// it: its own attributes come back exactly, not alpha 0.
TEST_F(Layering, AlphaPrintGivesALayeredWindowItsAttributesBack) {
  struct Look {
    const char *what;
    COLORREF key;
    BYTE alpha;
    DWORD flags;
  };
  const Look looks[] = {
      {"alpha", RGB(0, 0, 0), 128, LWA_ALPHA},
      {"colour key", RGB(40, 120, 200), 0, LWA_COLORKEY},
      {"both", RGB(1, 2, 3), 77, LWA_ALPHA | LWA_COLORKEY},
  };
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = app.PinnedTarget(o);
  for (const Look &look : looks) {
    ASSERT_TRUE(SetLayeredWindowAttributes(target, look.key, look.alpha, look.flags));
    app.Click(IDC_ALPHAPRINTWINDOW);
    EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED) << look.what;
    Attributes a = LayeredAttributes(target);
    ASSERT_TRUE(a.ok) << look.what;
    EXPECT_EQ(a.flags, look.flags) << look.what;
    if (look.flags & LWA_ALPHA) EXPECT_EQ(a.alpha, look.alpha) << look.what;
    if (look.flags & LWA_COLORKEY) EXPECT_EQ(a.key, look.key) << look.what;
  }
  DestroyWindow(target);
}

// A window whose picture comes from its own UpdateLayeredWindow has no
// attributes to give back; afterwards it can still update itself, which
// layered attributes would forbid.
TEST_F(Layering, AlphaPrintLeavesAnUpdatedLayeredWindowUpdatable) {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  HWND target = app.PinnedTarget(o);
  auto updateItself = [&] {
    HDC screen = GetDC(0);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, 220);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SIZE size = {300, 220};
    POINT origin = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, 0};
    BOOL ok = UpdateLayeredWindow(target, screen, 0, &size, memory, &origin, 0, &blend, ULW_ALPHA);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(0, screen);
    return ok;
  };
  ASSERT_TRUE(updateItself());
  app.Click(IDC_ALPHAPRINTWINDOW);
  EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED);
  EXPECT_FALSE(LayeredAttributes(target).ok);
  EXPECT_TRUE(updateItself());
  DestroyWindow(target);
}

// The panel made layered and pinned as its own target stays visible.
TEST_F(Layering, AlphaPrintOfTheLayeredPanelItselfKeepsItVisible) {
  RECT client;
  GetClientRect(app.panel(), &client);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(app.panel(), client.right - 6, client.bottom / 2)));
  app.Pin(true);
  app.Click(IDC_WS_EX_LAYERED);
  app.Click(IDC_SETLAYERED);
  ASSERT_EQ(LayeredAttributes(app.panel()).alpha, 222);
  app.Click(IDC_ALPHAPRINTWINDOW);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");
  Attributes a = LayeredAttributes(app.panel());
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.alpha, 222);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_ALPHA));
}

// With layered attributes set, UpdateLayeredWindow fails: the test uses
// that to see each re-projection turn "rv" from 0 back to 1. Dropping the
// attributes again (layered bit off and on, from outside) keeps the mode.
void SpoilProjection(const PanelProcess &app) {
  HWND panel = app.panel();
  SetLayeredWindowAttributes(panel, 0, 255, LWA_ALPHA);
  InvalidateRect(panel, 0, TRUE);  // the repaint re-projects, and fails
  EXPECT_TRUE(WaitUntil([&] { return app.ReportedResult() == " rv: 0"; }));
  LONG ex = GetWindowLongA(panel, GWL_EXSTYLE);
  SetWindowLongA(panel, GWL_EXSTYLE, ex & ~WS_EX_LAYERED);
  SetWindowLongA(panel, GWL_EXSTYLE, ex);
  Pump(300);
  EXPECT_EQ(app.ReportedResult(), " rv: 0");  // nothing re-projected meanwhile
}

TEST_F(Layering, PanelAsItsOwnTargetReprojectsOnResizeAndCaption) {
  RECT client;
  GetClientRect(app.panel(), &client);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(app.panel(), client.right - 6, client.bottom / 2)));
  app.Pin(true);
  app.Click(IDC_WS_EX_LAYERED);
  app.Click(IDC_UPDATELAYERED);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");

  SpoilProjection(app);
  RECT rw;
  GetWindowRect(app.panel(), &rw);
  SetWindowPos(app.panel(), 0, 0, 0, rw.right - rw.left + 40, rw.bottom - rw.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
  EXPECT_EQ(app.ReportedResult(), " rv: 1");  // re-projected on WM_SIZE

  SpoilProjection(app);
  SetWindowTextA(app.panel(), "renamed");
  EXPECT_EQ(app.ReportedResult(), " rv: 1");  // re-projected on WM_SETTEXT
}

// ---------------------------------------------------------------------------

// The panel's mouse messages, in client coordinates, as the window system
// delivers them over its free client area.
void Mouse(const PanelProcess &app, UINT message, int x, int y) {
  SendMessageA(app.panel(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

TEST_F(PictureView, DragPansByTheMouseDisplacement) {
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_BITBLT);
  Mouse(app, WM_LBUTTONDOWN, 340, 300);
  Mouse(app, WM_MOUSEMOVE, 300, 310);
  Mouse(app, WM_MOUSEMOVE, 290, 250);
  Mouse(app, WM_LBUTTONUP, 290, 250);
  EXPECT_NE(app.ReportLine(1).find("ptdc: 280,-40"), std::string::npos) << app.ReportLine(1);
  Mouse(app, WM_MOUSEMOVE, 0, 0);  // no button: no pan
  EXPECT_NE(app.ReportLine(1).find("ptdc: 280,-40"), std::string::npos) << app.ReportLine(1);
  // Far to the left and up: the offset has no bounds.
  Mouse(app, WM_LBUTTONDOWN, 340, 300);
  Mouse(app, WM_LBUTTONDOWN, 1, 1);  // a second press while dragging changes nothing
  Mouse(app, WM_MOUSEMOVE, 0, 0);
  Mouse(app, WM_LBUTTONUP, 0, 0);
  EXPECT_NE(app.ReportLine(1).find("ptdc: -60,-340"), std::string::npos) << app.ReportLine(1);
  DestroyWindow(target);
}

}  // namespace

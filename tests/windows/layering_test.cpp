// Layering a pinned target of another process, and the panel itself: the
// two layered calls, the mode that re-applies them, AlphaPrintWindow giving
// a window its look back, and the panel re-projecting itself.
#include <stdio.h>

#include "tests/windows/harness.h"

namespace {

using Layering = PanelTest;

// The panel's layering as this process sees it, and the report, for the
// message of a failed self-projection: whether the style reached the panel,
// whether attributes (which rule out UpdateLayeredWindow) were set, and
// which window the report names.
std::string LayeringOf(const PanelProcess &app) {
  char text[160];
  Attributes a = LayeredAttributes(app.panel());
  snprintf(text, sizeof text,
           "the panel %08lX: extended style %08lX, layered attributes %s, "
           "WS_EX_LAYERED box %s; the report:\n",
           static_cast<unsigned long>(HandleToULong(app.panel())),
           static_cast<unsigned long>(GetWindowLongA(app.panel(), GWL_EXSTYLE)),
           a.ok ? "set" : "none", app.Checked(IDC_WS_EX_LAYERED) == BST_CHECKED ? "ticked" : "clear");
  return text + app.Report();
}

TEST_F(Layering, SetLayeredNeedsTheLayeredStyle) {
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_SETLAYERED);
  EXPECT_EQ(app.ReportedResult(), "0");
  app.MoveTrackbar(90);  // no mode: nothing is applied
  EXPECT_FALSE(LayeredAttributes(target).ok);
  DestroyWindow(target);
}

TEST_F(Layering, AlphaModeFollowsTheTrackbarColourKeyModeDoesNot) {
  HWND target = app.PinnedTarget(LayeredTarget());
  app.Click(IDC_SETLAYERED);
  EXPECT_EQ(app.ReportedResult(), "1");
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
  EXPECT_EQ(app.ReportedResult(), "0");  // what the click returned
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
  EXPECT_EQ(app.ReportedResult(), "1");
  ClipboardPicture picture = app.ReadCapture();
  EXPECT_TRUE(picture.present);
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
  HWND target = app.PinnedTarget(LayeredTarget());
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

// A window whose picture comes from UpdateLayeredWindow, as splash screens
// and desktop widgets draw themselves: once, when it is made, a 24-bit
// picture in kUpdatedColour, opaque. It paints nothing on WM_PAINT, so
// whatever discards that picture leaves it blank. It counts the style and
// frame changes that reach it.
const COLORREF kUpdatedColour = RGB(0x3C, 0xC8, 0x1E);

struct Changes {
  int style;  // WM_STYLECHANGED: SetWindowLong of a style word
  int frame;  // WM_NCCALCSIZE: a frame recalculation by SetWindowPos
} gChanges;

BOOL UpdateWithPicture(HWND window, SIZE size, COLORREF colour) {
  HDC screen = GetDC(0);
  BITMAPINFO info = TopDownBitmapInfo(size, 24);
  void *bits = 0;
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, 0, 0);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(memory, picture);
  RECT all = {0, 0, size.cx, size.cy};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  POINT origin = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, 0};
  BOOL ok = UpdateLayeredWindow(window, screen, 0, &size, memory, &origin, 0, &blend, ULW_OPAQUE);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
  ReleaseDC(0, screen);
  return ok;
}

LRESULT CALLBACK UpdatedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const CREATESTRUCTA *create = reinterpret_cast<const CREATESTRUCTA *>(lParam);
      return UpdateWithPicture(hwnd, SIZE{create->cx, create->cy}, kUpdatedColour) ? 0 : -1;
    }
    case WM_STYLECHANGED: ++gChanges.style; break;
    case WM_NCCALCSIZE: ++gChanges.frame; break;
    case WM_PAINT:
      ValidateRect(hwnd, 0);
      return 0;
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND PinnedUpdatedWindow(const PanelProcess &app) {
  TargetOptions o;
  o.text = "LUMIPANE updated window";
  o.exStyle = WS_EX_LAYERED;
  o.className = TestClass("LumipaneUpdatedWindow", UpdatedWindowProc);
  return app.PinnedTarget(o);
}

// AlphaPrintWindow takes its copy of such a window as it stands: no style
// or frame change reaches it and its picture is not replaced, so it can go
// on updating itself; the result is the BitBlt's and the copy is published.
TEST_F(Layering, AlphaPrintLeavesAnUpdatedLayeredWindowAsItIs) {
  HWND target = PinnedUpdatedWindow(app);
  ASSERT_TRUE(target);
  LONG ex = GetWindowLongA(target, GWL_EXSTYLE);
  gChanges = Changes();
  app.Click(IDC_ALPHAPRINTWINDOW);
  EXPECT_EQ(gChanges.style, 0);
  EXPECT_EQ(gChanges.frame, 0);
  EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE), ex);
  EXPECT_FALSE(LayeredAttributes(target).ok);  // still a window of UpdateLayeredWindow
  EXPECT_EQ(app.ReportedResult(), "1");
  ClipboardPicture picture = app.ReadCapture();
  EXPECT_TRUE(picture.present);
  EXPECT_EQ(picture.size.cx, WindowSize(target).cx);
  EXPECT_EQ(picture.size.cy, WindowSize(target).cy);
  EXPECT_TRUE(UpdateWithPicture(target, WindowSize(target), RGB(200, 30, 90)));
  DestroyWindow(target);
}

// What the user sees of such a window after AlphaPrintWindow: its picture,
// not a blank window. Read from the X display, which shows it.
TEST_F(Layering, AlphaPrintKeepsTheUpdatedWindowsPictureOnScreen) {
  HWND target = PinnedUpdatedWindow(app);
  ASSERT_TRUE(target);
  LONG ex = GetWindowLongA(target, GWL_EXSTYLE);
  POINT centre = CentreOf(target);
  Pump(300);
  ASSERT_EQ(DisplayPixel(centre), kUpdatedColour);
  app.Click(IDC_ALPHAPRINTWINDOW);
  Pump(300);
  EXPECT_EQ(DisplayPixel(centre), kUpdatedColour);
  EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE), ex);
  EXPECT_FALSE(LayeredAttributes(target).ok);
  DestroyWindow(target);
}

// The panel made layered and pinned as its own target stays visible.
TEST_F(Layering, AlphaPrintOfTheLayeredPanelItselfKeepsItVisible) {
  ASSERT_TRUE(app.LayerItself(IDC_SETLAYERED));
  ASSERT_EQ(LayeredAttributes(app.panel()).alpha, 222);
  app.Click(IDC_ALPHAPRINTWINDOW);
  EXPECT_EQ(app.ReportedResult(), "1");
  Attributes a = LayeredAttributes(app.panel());
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.alpha, 222);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_ALPHA));
}

// The panel projecting itself stays projected across a resize and a change
// of caption: each re-projection succeeds, and takes the new size rather
// than putting the old one back. Which messages re-project is seen in
// LayeringInProcess, where the panel can be held still: from another
// process, a repaint that the system adds or drops when a layered window's
// attributes change (Wine 8 and Wine 10 differ, and Wine 10 under load
// differs from itself) cannot be told from one the panel asked for.
TEST_F(Layering, PanelAsItsOwnTargetStaysProjectedAcrossResizeAndCaption) {
  ASSERT_TRUE(app.LayerItself(IDC_UPDATELAYERED));
  EXPECT_EQ(app.ReportedResult(), "1") << LayeringOf(app);
  RECT rw;
  GetWindowRect(app.panel(), &rw);
  LONG width = rw.right - rw.left + 40;
  SetWindowPos(app.panel(), 0, 0, 0, width, rw.bottom - rw.top, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(app.ReportedResult(), "1") << LayeringOf(app);
  EXPECT_EQ(WindowSize(app.panel()).cx, width);
  EXPECT_FALSE(LayeredAttributes(app.panel()).ok);  // still drawn by UpdateLayeredWindow
  SetWindowTextA(app.panel(), "renamed");
  EXPECT_EQ(app.ReportedResult(), "1") << LayeringOf(app);
  EXPECT_EQ(TextOf(app.panel()), "renamed");
  EXPECT_EQ(WindowSize(app.panel()).cx, width);
}

}  // namespace

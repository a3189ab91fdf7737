// The panel's own look and frame, from outside: colours on screen, the
// caption double click, the caption-button right clicks, the keyboard focus.
#include "tests/windows/hand.h"
#include "tests/windows/harness.h"

#include <commctrl.h>

namespace {

using Appearance = PanelTest;

LONG Style(HWND w) { return GetWindowLongA(w, GWL_STYLE); }
LONG ExStyle(HWND w) { return GetWindowLongA(w, GWL_EXSTYLE); }

TEST_F(Appearance, ColourSquaresShowTheirColours) {
  Pump(300);
  EXPECT_EQ(ScreenPixel(CentreOf(app.Control(IDC_FRAME_BLACK))), RGB(0, 0, 0));
  EXPECT_EQ(ScreenPixel(CentreOf(app.Control(IDC_FRAME_WHITE))), RGB(255, 255, 255));
  EXPECT_EQ(ScreenPixel(CentreOf(app.Control(IDC_FRAME_KEY))), RGB(255, 255, 0));
  // The check boxes painted in the key colour, right of their text.
  for (int id : {IDC_COLORKEY, IDC_HWND_FIXED}) {
    RECT rc;
    GetWindowRect(app.Control(id), &rc);
    EXPECT_EQ(ScreenPixel(POINT{rc.right - 3, (rc.top + rc.bottom) / 2}), RGB(255, 255, 0)) << id;
  }
}

TEST_F(Appearance, ReportIsWhiteOnDarkGrey) {
  Pump(300);
  RECT rc;
  GetWindowRect(app.Control(IDC_REPORT), &rc);
  // Each line begins with a blank: its character cell shows the text
  // background; the white text follows.
  bool grey = false, white = false;
  for (int x = rc.left; x < rc.left + 60; ++x)
    for (int y = rc.top; y < rc.top + 12; ++y) {
      COLORREF c = ScreenPixel(POINT{x, y});
      grey |= c == RGB(0x55, 0x55, 0x55);
      white |= c == RGB(255, 255, 255);
    }
  EXPECT_TRUE(grey);
  EXPECT_TRUE(white);
}

// A double click on the caption, as the window system delivers it.
void CaptionDoubleClick(HWND panel) {
  RECT rw;
  GetWindowRect(panel, &rw);
  POINT onCaption = {(rw.left + rw.right) / 2, ClientPointOnScreen(panel, 0, 0).y - 8};
  ASSERT_EQ(SendMessageA(panel, WM_NCHITTEST, 0, MAKELPARAM(onCaption.x, onCaption.y)), HTCAPTION);
  PostMessageA(panel, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(onCaption.x, onCaption.y));
  Pump(300);
}

TEST_F(Appearance, CaptionDoubleClickMaximisesAndRestores) {
  CaptionDoubleClick(app.panel());
  EXPECT_TRUE(IsZoomed(app.panel()));
  CaptionDoubleClick(app.panel());
  EXPECT_FALSE(IsZoomed(app.panel()));
  // Also without the maximise box (a right click on it took the box away).
  PostMessageA(app.panel(), WM_NCRBUTTONDOWN, HTMAXBUTTON, 0);
  Pump(200);
  ASSERT_EQ(Style(app.panel()) & WS_MAXIMIZEBOX, 0);
  CaptionDoubleClick(app.panel());
  if (WineDiffers(kNoMaximiseWithoutTheBox)) {
    // The manager's refusal comes back as a restore: seen as the state the
    // window keeps once the manager has answered.
    Pump(1000);
    EXPECT_FALSE(IsZoomed(app.panel()));
    return;
  }
  EXPECT_TRUE(IsZoomed(app.panel()));
  CaptionDoubleClick(app.panel());
  EXPECT_FALSE(IsZoomed(app.panel()));
}

void RightClick(HWND panel, WPARAM hitTest) {
  PostMessageA(panel, WM_NCRBUTTONDOWN, hitTest, 0);
  Pump(200);
}

TEST_F(Appearance, CloseButtonRightClicksToggleHelpAndBoxes) {
  HWND p = app.panel();
  const LONG boxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  RightClick(p, HTCLOSE);
  EXPECT_NE(ExStyle(p) & WS_EX_CONTEXTHELP, 0);
  EXPECT_EQ(Style(p) & boxes, 0);
  RightClick(p, HTCLOSE);  // resizable: both boxes come back
  EXPECT_EQ(ExStyle(p) & WS_EX_CONTEXTHELP, 0);
  EXPECT_EQ(Style(p) & boxes, boxes);

  RightClick(p, HTCLOSE);
  RightClick(p, HTMAXBUTTON);  // resizing off in between
  EXPECT_EQ(Style(p) & WS_THICKFRAME, 0);
  RightClick(p, HTCLOSE);  // a fixed panel gets only its minimise box back
  EXPECT_EQ(Style(p) & boxes, WS_MINIMIZEBOX);
  EXPECT_EQ(ExStyle(p) & WS_EX_CONTEXTHELP, 0);
}

TEST_F(Appearance, MaximiseButtonRightClickTogglesResizing) {
  HWND p = app.panel();
  RightClick(p, HTMAXBUTTON);
  EXPECT_EQ(Style(p) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  RightClick(p, HTMAXBUTTON);
  EXPECT_EQ(Style(p) & (WS_THICKFRAME | WS_MAXIMIZEBOX), WS_THICKFRAME | WS_MAXIMIZEBOX);
  ShowWindow(p, SW_MAXIMIZE);  // also on a maximised panel
  Pump(200);
  RightClick(p, HTMAXBUTTON);
  EXPECT_EQ(Style(p) & WS_THICKFRAME, 0);
}

TEST_F(Appearance, OtherNonClientClicksKeepTheirDefaults) {
  HWND p = app.panel();
  LONG style = Style(p), ex = ExStyle(p);
  // On the caption the window system's own answer is the system menu.
  RECT rw;
  GetWindowRect(p, &rw);
  SetCursorPos(rw.left + 60, ClientPointOnScreen(p, 0, 0).y - 8);
  Pump(100);
  INPUT right[2] = {};
  right[0].type = right[1].type = INPUT_MOUSE;
  right[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  right[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(2, right, sizeof(INPUT));
  HWND menu = 0;
  if (WineDiffers(kCaptionOfTheWindowManager)) {
    // The click lands on the manager's frame, and its own menu opens there.
    Pump(500);
    EXPECT_FALSE(FindWindowA("#32768", 0)) << "the panel's system menu opened";
    ASSERT_TRUE(hand::Tap("Escape"));
  } else {
    EXPECT_TRUE(WaitUntil([&] {
      menu = FindWindowA("#32768", 0);
      return menu && IsWindowVisible(menu);
    }, 3000));
    HoldKey(VK_ESCAPE, true);
    HoldKey(VK_ESCAPE, false);
    EXPECT_TRUE(WaitUntil([&] { return !menu || !IsWindowVisible(menu); }, 3000));
  }
  PostMessageA(p, WM_NCLBUTTONDBLCLK, HTLEFT, 0);  // a double click on the border
  Pump(200);
  EXPECT_EQ(Style(p), style);
  EXPECT_EQ(ExStyle(p), ex);
  EXPECT_FALSE(IsZoomed(p));
}

TEST_F(Appearance, ArrowKeysMoveTheTrackbarAfterActivation) {
  HWND other = CreateTarget();
  SetForegroundWindow(other);
  Pump(200);
  ActivatePanel(app.panel());
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(app.panel(), 0), &info));
  EXPECT_EQ(info.hwndFocus, app.Control(IDC_ALPHA));
  HoldKey(VK_RIGHT, true);
  HoldKey(VK_RIGHT, false);
  EXPECT_TRUE(WaitUntil([&] { return SendMessageA(app.Control(IDC_ALPHA), TBM_GETPOS, 0, 0) == 223; }));
  EXPECT_TRUE(WaitUntil([&] { return app.Report().find("a:223") != std::string::npos; }));
  DestroyWindow(other);
}

}  // namespace

// Every row of the panel's routing, the rows that must not match, and the
// exact comparisons of system-menu items and commands.
#include "core/routing.h"

#include <gtest/gtest.h>

#include "core/ids.h"

namespace {

struct Case {
  const char *name;
  UINT message;
  WPARAM wParam;
  bool coloured;
  Op op;
  Reply reply;
  UINT control;
};

const WPARAM IDOK_ = 1, IDCANCEL_ = 2, SC_CLOSE_ = 0xF060, SC_MOVE_ = 0xF010;
const WPARAM STN_DBLCLK_ = 1, EN_CHANGE_ = 0x0300, BN_DOUBLECLICKED_ = 5;

const Case kCases[] = {
    {"close", WM_CLOSE, 0, false, Op::PanelShutDown, Reply::True, 0},
    {"init", WM_INITDIALOG, 0, false, Op::PanelStartUp, Reply::True, 0},
    {"timer", WM_TIMER, IDT_PROBE, false, Op::ProbeTick, Reply::True, 0},
    {"timer, any id", WM_TIMER, 77, false, Op::ProbeTick, Reply::True, 0},
    {"drop", WM_DROPFILES, 0x1234, false, Op::DropBackground, Reply::True, 0},
    {"double click", WM_LBUTTONDBLCLK, 0, false, Op::RefitBackground, Reply::True, 0},
    {"trackbar", WM_HSCROLL, 5, false, Op::AlphaChanged, Reply::True, 0},
    {"paint", WM_PAINT, 0, false, Op::PaintPanel, Reply::True, 0},
    {"set text", WM_SETTEXT, 0, false, Op::DefaultThenReproject, Reply::True, 0},
    {"size", WM_SIZE, 0, false, Op::DefaultThenReproject, Reply::True, 0},
    {"activate", WM_ACTIVATE, 0, false, Op::FocusTrackbar, Reply::True, 0},
    {"activate, any state", WM_ACTIVATE, 2, false, Op::FocusTrackbar, Reply::True, 0},
    {"button down", WM_LBUTTONDOWN, 1, false, Op::PanStart, Reply::True, 0},
    {"mouse move", WM_MOUSEMOVE, 0, false, Op::PanStep, Reply::True, 0},
    {"button up", WM_LBUTTONUP, 0, false, Op::PanEnd, Reply::True, 0},
    {"right button", WM_RBUTTONDOWN, 2, false, Op::HidePicture, Reply::True, 0},
    // The dialog manager lays the panel out for the new dpi after the panel
    // has seen the message; the picture is placed once it has.
    {"dpi changed", WM_DPICHANGED, 0x00900090, false, Op::FollowDpiChange, Reply::False, 0},
    {"place the picture", WM_PANEL_PLACE_PICTURE, 0, false, Op::PlacePicture, Reply::True, 0},

    {"caption double click", WM_NCLBUTTONDBLCLK, HTCAPTION, false, Op::MaximiseRestore, Reply::True, 0},
    {"border double click", WM_NCLBUTTONDBLCLK, 10, false, Op::None, Reply::False, 0},
    {"close-box double click", WM_NCLBUTTONDBLCLK, HTCLOSE, false, Op::None, Reply::False, 0},
    {"close-box right click", WM_NCRBUTTONDOWN, HTCLOSE, false, Op::ToggleHelpButtonOfPanel, Reply::True, 0},
    {"max-box right click", WM_NCRBUTTONDOWN, HTMAXBUTTON, false, Op::ToggleResizingOfPanel, Reply::True, 0},
    {"caption right click", WM_NCRBUTTONDOWN, HTCAPTION, false, Op::None, Reply::False, 0},
    {"min-box right click", WM_NCRBUTTONDOWN, 8, false, Op::None, Reply::False, 0},

    {"about", WM_SYSCOMMAND, IDM_ABOUT, false, Op::ShowAbout, Reply::True, 0},
    {"caption item", WM_SYSCOMMAND, IDM_WS_CAPTION, false, Op::ToggleTargetCaption, Reply::True, 0},
    {"update item", WM_SYSCOMMAND, IDM_UPDATELAYERED, false, Op::ClickControl, Reply::True, IDC_UPDATELAYERED},
    {"set item", WM_SYSCOMMAND, IDM_SETLAYERED, false, Op::ClickControl, Reply::True, IDC_SETLAYERED},
    {"composited item", WM_SYSCOMMAND, IDM_WS_EX_COMPOSITED, false, Op::ClickControl, Reply::True, IDC_WS_EX_COMPOSITED},
    {"transparent item", WM_SYSCOMMAND, IDM_WS_EX_TRANSPARENT, false, Op::ClickControl, Reply::True, IDC_WS_EX_TRANSPARENT},
    {"layered item", WM_SYSCOMMAND, IDM_WS_EX_LAYERED, false, Op::ClickControl, Reply::True, IDC_WS_EX_LAYERED},
    {"standard close", WM_SYSCOMMAND, SC_CLOSE_, false, Op::None, Reply::False, 0},
    {"standard move", WM_SYSCOMMAND, SC_MOVE_, false, Op::None, Reply::False, 0},
    {"item with low bits", WM_SYSCOMMAND, IDM_ABOUT | 2, false, Op::None, Reply::False, 0},
    {"item with high bits", WM_SYSCOMMAND, 0x10000 | IDM_WS_CAPTION, false, Op::None, Reply::False, 0},

    {"capture 5000", WM_COMMAND, IDC_PRINTWINDOW, false, Op::CaptureTarget, Reply::True, IDC_PRINTWINDOW},
    {"capture 5001", WM_COMMAND, IDC_WM_PRINT, false, Op::CaptureTarget, Reply::True, IDC_WM_PRINT},
    {"capture 5002", WM_COMMAND, IDC_BITBLT, false, Op::CaptureTarget, Reply::True, IDC_BITBLT},
    {"capture 5003", WM_COMMAND, IDC_BITBLT_CAPTUREBLT, false, Op::CaptureTarget, Reply::True, IDC_BITBLT_CAPTUREBLT},
    {"capture 5006", WM_COMMAND, IDC_UPDATELAYERED, false, Op::CaptureTarget, Reply::True, IDC_UPDATELAYERED},
    {"capture 5020", WM_COMMAND, IDC_PRINTWINDOW_M, false, Op::CaptureTarget, Reply::True, IDC_PRINTWINDOW_M},
    {"desktop /nc", WM_COMMAND, IDC_PAINTDESKTOP_NC, false, Op::PaintDesktopInto, Reply::True, IDC_PAINTDESKTOP_NC},
    {"desktop /c", WM_COMMAND, IDC_PAINTDESKTOP_C, false, Op::PaintDesktopInto, Reply::True, IDC_PAINTDESKTOP_C},
    {"set layered", WM_COMMAND, IDC_SETLAYERED, false, Op::SetLayered, Reply::True, IDC_SETLAYERED},
    {"style 5008", WM_COMMAND, IDC_WS_EX_LAYERED, false, Op::StyleToggle, Reply::True, IDC_WS_EX_LAYERED},
    {"style 5012", WM_COMMAND, IDC_CS_CLASSDC, false, Op::StyleToggle, Reply::True, IDC_CS_CLASSDC},
    {"style 5015", WM_COMMAND, IDC_WS_VISIBLE, false, Op::StyleToggle, Reply::True, IDC_WS_VISIBLE},
    {"colour key 5016", WM_COMMAND, IDC_COLORKEY, false, Op::StyleToggle, Reply::True, IDC_COLORKEY},
    {"alpha print", WM_COMMAND, IDC_ALPHAPRINTWINDOW, false, Op::AlphaPrintCapture, Reply::True, IDC_ALPHAPRINTWINDOW},
    {"frame none", WM_COMMAND, IDC_FRAME_NONE, false, Op::HideFrame, Reply::True, IDC_FRAME_NONE},
    {"frame black", WM_COMMAND, IDC_FRAME_BLACK, false, Op::ChooseFrameColor, Reply::True, IDC_FRAME_BLACK},
    {"frame white", WM_COMMAND, IDC_FRAME_WHITE, false, Op::ChooseFrameColor, Reply::True, IDC_FRAME_WHITE},
    {"frame key", WM_COMMAND, IDC_FRAME_KEY, false, Op::ChooseFrameColor, Reply::True, IDC_FRAME_KEY},
    {"below the statics", WM_COMMAND, 1999, false, Op::None, Reply::True, 0},
    {"above the statics", WM_COMMAND, 2004, false, Op::None, Reply::True, 0},
    {"below the captures", WM_COMMAND, 4999, false, Op::None, Reply::True, 0},
    {"disabled 5018", WM_COMMAND, IDC_WM_PRINT_PLUS, false, Op::None, Reply::True, 0},
    {"unused 5019", WM_COMMAND, 5019, false, Op::None, Reply::True, 0},
    {"unused 5021", WM_COMMAND, 5021, false, Op::None, Reply::True, 0},
    {"enter", WM_COMMAND, IDOK_, false, Op::None, Reply::True, 0},
    {"escape", WM_COMMAND, IDCANCEL_, false, Op::None, Reply::True, 0},
    {"report", WM_COMMAND, IDC_REPORT, false, Op::None, Reply::True, 0},
    {"report edit change", WM_COMMAND, (EN_CHANGE_ << 16) | IDC_REPORT, false, Op::None, Reply::True, 0},
    {"allow keys", WM_COMMAND, IDC_ALLOW_KEYS, false, Op::None, Reply::True, 0},
    {"fixed", WM_COMMAND, IDC_HWND_FIXED, false, Op::None, Reply::True, 0},
    {"trackbar id", WM_COMMAND, IDC_ALPHA, false, Op::None, Reply::True, 0},
    {"static double click", WM_COMMAND, (STN_DBLCLK_ << 16) | IDC_FRAME_BLACK, false, Op::None, Reply::True, 0},
    {"button double click", WM_COMMAND, (BN_DOUBLECLICKED_ << 16) | IDC_BITBLT, false, Op::None, Reply::True, 0},

    {"report colours", WM_CTLCOLOREDIT, 0, false, Op::ColorEdit, Reply::Brush, 0},
    {"dialog colours", WM_CTLCOLORDLG, 0, false, Op::ColorDialog, Reply::Brush, 0},
    {"coloured static", WM_CTLCOLORSTATIC, 0, true, Op::ColorStatic, Reply::Brush, 0},
    {"other static", WM_CTLCOLORSTATIC, 0, false, Op::None, Reply::False, 0},
    {"anything else", 0x0401, 0, false, Op::None, Reply::False, 0},
    {"non-client hit test", WM_NCHITTEST, 0, false, Op::None, Reply::False, 0},
};

TEST(Routing, EveryRowAndItsNearMisses) {
  for (const Case &c : kCases) {
    Route route = RouteMessage(c.message, c.wParam, c.coloured);
    EXPECT_EQ(route.op, c.op) << c.name;
    EXPECT_EQ(route.reply, c.reply) << c.name;
    EXPECT_EQ(route.control, c.control) << c.name;
  }
}

TEST(Routing, CommandRangesAreInclusiveAndExact) {
  for (WPARAM id = 1990; id < 6010; ++id) {
    Route route = RouteMessage(WM_COMMAND, id, false);
    bool capture = (id >= 5000 && id <= 5003) || id == 5006 || id == 5020;
    bool style = id >= 5008 && id <= 5016;
    EXPECT_EQ(route.op == Op::CaptureTarget, capture) << id;
    EXPECT_EQ(route.op == Op::StyleToggle, style) << id;
    EXPECT_EQ(route.reply, Reply::True) << id;
    // Any notification code other than 0 matches nothing.
    EXPECT_EQ(RouteMessage(WM_COMMAND, (WPARAM{1} << 16) | id, false).op, Op::None) << id;
  }
}

// The operations whose refusal by the system the report shows: those that
// call the system on the target. The panel's own looks, the picture, the
// frame and the tick are not, nor a system-menu item's click, whose
// control's own command is.
TEST(Routing, OperationsThatActOnTheTarget) {
  const Op acting[] = {Op::AlphaChanged, Op::ToggleTargetCaption, Op::CaptureTarget,
                       Op::StyleToggle,  Op::PaintDesktopInto,    Op::SetLayered,
                       Op::AlphaPrintCapture};
  int found = 0;
  for (int i = 0; i <= static_cast<int>(Op::ColorStatic); ++i) {
    Op op = static_cast<Op>(i);
    bool listed = false;
    for (Op a : acting) listed = listed || a == op;
    EXPECT_EQ(ActsOnTarget(op), listed) << i;
    found += listed;
  }
  EXPECT_EQ(found, 7);
}

TEST(Routing, OnlyTheColouredStaticsGetABrush) {
  EXPECT_EQ(RouteMessage(WM_CTLCOLORSTATIC, 0, true).reply, Reply::Brush);
  EXPECT_EQ(RouteMessage(WM_CTLCOLORSTATIC, 0, false).reply, Reply::False);
  // The flag is only about statics: other messages ignore it.
  EXPECT_EQ(RouteMessage(WM_TIMER, 0, true).op, Op::ProbeTick);
}

}  // namespace

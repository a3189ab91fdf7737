#include "core/routing.h"

#include "core/ids.h"

namespace {

// Messages whose operation depends on nothing but the message itself. The
// rows with conditions (non-client clicks, commands, static colours) follow
// in RouteMessage; all rows here are disjoint, so their order is free.
struct MessageRow {
  UINT message;
  Op op;
  Reply reply;
};

const MessageRow kMessageRows[] = {
    {WM_CLOSE, Op::PanelShutDown, Reply::True},
    {WM_INITDIALOG, Op::PanelStartUp, Reply::True},
    {WM_TIMER, Op::ProbeTick, Reply::True},
    {WM_DROPFILES, Op::DropBackground, Reply::True},
    {WM_LBUTTONDBLCLK, Op::RefitBackground, Reply::True},
    {WM_HSCROLL, Op::AlphaChanged, Reply::True},
    {WM_PAINT, Op::PaintPanel, Reply::True},
    {WM_SETTEXT, Op::DefaultThenReproject, Reply::True},
    {WM_SIZE, Op::DefaultThenReproject, Reply::True},
    {WM_ACTIVATE, Op::FocusTrackbar, Reply::True},
    {WM_LBUTTONDOWN, Op::PanStart, Reply::True},
    {WM_MOUSEMOVE, Op::PanStep, Reply::True},
    {WM_LBUTTONUP, Op::PanEnd, Reply::True},
    {WM_RBUTTONDOWN, Op::HidePicture, Reply::True},
    {WM_CTLCOLOREDIT, Op::ColorEdit, Reply::Brush},
    {WM_CTLCOLORDLG, Op::ColorDialog, Reply::Brush},
    {WM_DPICHANGED, Op::FollowDpiChange, Reply::False},
    {WM_PANEL_PLACE_PICTURE, Op::PlacePicture, Reply::True},
};

// Non-client mouse messages: only these hit-test codes are the panel's.
struct HitRow {
  UINT message;
  WPARAM hitTest;
  Op op;
};

const HitRow kHitRows[] = {
    {WM_NCLBUTTONDBLCLK, HTCAPTION, Op::MaximiseRestore},
    {WM_NCRBUTTONDOWN, HTCLOSE, Op::ToggleHelpButtonOfPanel},
    {WM_NCRBUTTONDOWN, HTMAXBUTTON, Op::ToggleResizingOfPanel},
};

// System-menu items, compared with the whole wParam. The four that mirror a
// control click it, so a menu item and its control share one code path.
struct SysCommandRow {
  WPARAM item;
  Op op;
  UINT control;
};

const SysCommandRow kSysCommandRows[] = {
    {IDM_ABOUT, Op::ShowAbout, 0},
    {IDM_WS_CAPTION, Op::ToggleTargetCaption, 0},
    {IDM_UPDATELAYERED, Op::ClickControl, IDC_UPDATELAYERED},
    {IDM_SETLAYERED, Op::ClickControl, IDC_SETLAYERED},
    {IDM_WS_EX_COMPOSITED, Op::ClickControl, IDC_WS_EX_COMPOSITED},
    {IDM_WS_EX_TRANSPARENT, Op::ClickControl, IDC_WS_EX_TRANSPARENT},
    {IDM_WS_EX_LAYERED, Op::ClickControl, IDC_WS_EX_LAYERED},
};

// Commands, compared with the whole wParam, so only notification code 0
// (BN_CLICKED, STN_CLICKED) matches; ranges are inclusive.
struct CommandRow {
  WPARAM first;
  WPARAM last;
  Op op;
};

const CommandRow kCommandRows[] = {
    {IDC_PRINTWINDOW, IDC_BITBLT_CAPTUREBLT, Op::CaptureTarget},
    {IDC_UPDATELAYERED, IDC_UPDATELAYERED, Op::CaptureTarget},
    {IDC_PRINTWINDOW_M, IDC_PRINTWINDOW_M, Op::CaptureTarget},
    {IDC_WS_EX_LAYERED, IDC_COLORKEY, Op::StyleToggle},
    {IDC_PAINTDESKTOP_NC, IDC_PAINTDESKTOP_C, Op::PaintDesktopInto},
    {IDC_SETLAYERED, IDC_SETLAYERED, Op::SetLayered},
    {IDC_ALPHAPRINTWINDOW, IDC_ALPHAPRINTWINDOW, Op::AlphaPrintCapture},
    {IDC_FRAME_NONE, IDC_FRAME_NONE, Op::HideFrame},
    {IDC_FRAME_BLACK, IDC_FRAME_KEY, Op::ChooseFrameColor},
};

Route RouteSysCommand(WPARAM item) {
  for (const SysCommandRow &row : kSysCommandRows)
    if (row.item == item) return {row.op, Reply::True, row.control};
  return {Op::None, Reply::False, 0};
}

Route RouteCommand(WPARAM command) {
  for (const CommandRow &row : kCommandRows)
    if (command >= row.first && command <= row.last)
      return {row.op, Reply::True, static_cast<UINT>(command)};
  return {Op::None, Reply::True, 0};
}

const Op kTargetActions[] = {Op::AlphaChanged, Op::ToggleTargetCaption, Op::CaptureTarget,
                             Op::StyleToggle,  Op::PaintDesktopInto,    Op::SetLayered,
                             Op::AlphaPrintCapture};

}  // namespace

bool ActsOnTarget(Op op) {
  for (Op action : kTargetActions)
    if (action == op) return true;
  return false;
}

Route RouteMessage(UINT message, WPARAM wParam, bool lParamIsColoured) {
  for (const MessageRow &row : kMessageRows)
    if (row.message == message) return {row.op, row.reply, 0};
  for (const HitRow &row : kHitRows)
    if (row.message == message && row.hitTest == wParam)
      return {row.op, Reply::True, 0};
  if (message == WM_SYSCOMMAND) return RouteSysCommand(wParam);
  if (message == WM_COMMAND) return RouteCommand(wParam);
  if (message == WM_CTLCOLORSTATIC && lParamIsColoured)
    return {Op::ColorStatic, Reply::Brush, 0};
  return {Op::None, Reply::False, 0};
}

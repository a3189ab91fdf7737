// Which operation a panel message runs and what the dialog procedure then
// returns. A pure decision over the message values, so the whole table is
// tested without a window system; ControlPanelProc only carries it out.
#pragma once

#include "core/win_types.h"

enum class Op : unsigned char {
  None,
  PanelShutDown,
  PanelStartUp,
  ProbeTick,
  DropBackground,
  RefitBackground,
  AlphaChanged,
  PaintPanel,
  DefaultThenReproject,
  FollowDpiChange,  // lay out where the system does not, then place the picture later
  PlacePicture,
  FocusTrackbar,
  PanStart,
  PanStep,
  PanEnd,
  HidePicture,
  MaximiseRestore,
  ToggleHelpButtonOfPanel,
  ToggleResizingOfPanel,
  ShowAbout,
  ToggleTargetCaption,
  ClickControl,      // a system-menu item that clicks its control (Route::control)
  CaptureTarget,     // CaptureTarget(Route::control)
  StyleToggle,       // StyleToggle(Route::control, lParam)
  PaintDesktopInto,  // PaintDesktopInto(Route::control)
  SetLayered,
  AlphaPrintCapture,
  HideFrame,
  ChooseFrameColor,  // choose the frame brush of Route::control and show the frame
  ColorEdit,
  ColorDialog,
  ColorStatic,
};

enum class Reply : unsigned char {
  False,  // let the dialog manager apply its default
  True,   // handled
  Brush,  // the brush the colour operation hands back
};

struct Route {
  Op op;
  Reply reply;
  UINT control;  // the control an operation acts for, 0 when none
};

// lParamIsColoured: for WM_CTLCOLORSTATIC, whether lParam is one of the
// five statics and check boxes the panel paints in its own colours.
Route RouteMessage(UINT message, WPARAM wParam, bool lParamIsColoured);

// Whether an operation acts on the target, so that the panel keeps the
// system's refusal of it for the report: the style bits, the caption, the
// layered calls and the trackbar that re-applies them, the captures and
// the desktop painting.
bool ActsOnTarget(Op op);

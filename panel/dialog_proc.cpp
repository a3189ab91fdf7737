// The panel's modal dialog: run until it is closed, with ControlPanelProc,
// where the route decides and this carries it out.
#include "panel/panel.h"

#include "capture/capture.h"
#include "capture/desktop_paint.h"
#include "capture/picture.h"
#include "core/ids.h"
#include "core/panel_state.h"
#include "core/routing.h"
#include "panel/about.h"
#include "panel/appearance.h"
#include "panel/background.h"
#include "panel/dpi_change.h"
#include "panel/on_top.h"
#include "panel/paint.h"
#include "panel/startup.h"
#include "probe/probe.h"
#include "probe/refresh.h"
#include "probe/ring.h"
#include "target/layered.h"
#include "target/styles.h"

namespace {

// The probe's tick, then the panel's own part: kept on top, and closed if
// a close was asked for while the tick waited on the target. A timer
// message taken inside a running tick leaves both to that tick's end.
void Tick(HWND hwnd) {
  ProbeTick();
  if (gPanel.ticking) return;
  KeepPanelOnTop();
  if (gPanel.closePending) PanelShutDown(hwnd);
}

// Runs the operation of a route; returns the brush of a colour operation,
// otherwise 0.
HBRUSH RunOperation(const Route &route, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (route.op) {
    case Op::None: break;
    case Op::PanelShutDown: PanelShutDown(hwnd); break;
    case Op::PanelStartUp: PanelStartUp(hwnd); break;
    case Op::ProbeTick: Tick(hwnd); break;
    case Op::DropBackground: DropBackground(reinterpret_cast<HDROP>(wParam)); break;
    case Op::RefitBackground: RefitBackground(); break;
    case Op::AlphaChanged: AlphaChanged(); break;
    case Op::PaintPanel: PaintPanel(reinterpret_cast<HDC>(wParam)); break;
    case Op::DefaultThenReproject:
      DefWindowProcA(hwnd, message, wParam, lParam);
      ReprojectPanel();
      break;
    case Op::FollowDpiChange: FollowDpiChange(hwnd, wParam, lParam); break;
    case Op::PlacePicture: PlacePicture(hwnd, static_cast<UINT>(wParam)); FitBackgroundAgain(); break;
    case Op::FocusTrackbar: FocusTrackbar(); break;
    case Op::PanStart: PanStart(lParam); break;
    case Op::PanStep: PanStep(lParam); break;
    case Op::PanEnd: PanEnd(); break;
    case Op::HidePicture: HidePicture(); break;
    case Op::MaximiseRestore: MaximiseRestore(); break;
    case Op::ToggleHelpButtonOfPanel: ToggleHelpButtonOfPanel(); break;
    case Op::ToggleResizingOfPanel: ToggleResizingOfPanel(); break;
    case Op::ShowAbout: ShowAbout(); break;
    case Op::ToggleTargetCaption: ToggleTargetCaption(); break;
    case Op::ClickControl: SendDlgItemMessageA(hwnd, route.control, BM_CLICK, 0, 0); break;
    case Op::CaptureTarget: CaptureTarget(route.control); break;
    case Op::StyleToggle: StyleToggle(route.control, reinterpret_cast<HWND>(lParam)); break;
    case Op::PaintDesktopInto: PaintDesktopInto(route.control); break;
    case Op::SetLayered: SetLayered(); break;
    case Op::AlphaPrintCapture: AlphaPrintCapture(); break;
    case Op::HideFrame: HideFrame(); break;
    case Op::ChooseFrameColor: ChooseFrameColor(route.control); break;
    case Op::ColorEdit: return ColorEdit(reinterpret_cast<HDC>(wParam));
    case Op::ColorDialog: return gPanel.hbrBackground;
    case Op::ColorStatic:
      return ColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
  }
  return 0;
}

}  // namespace

INT_PTR RunPanel(HINSTANCE instance) {
  // Under version 6 of the common controls, which the manifest asks for,
  // InitCommonControls does nothing: a program registers the classes it uses
  // through InitCommonControlsEx. Should the trackbar's class still be
  // missing, the dialog manager cannot create the panel's controls, so no
  // panel opens and DialogBoxParamA returns -1: the process's exit code.
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  gPanel.hInstance = instance;
  return DialogBoxParamA(instance, "Dlg", 0, ControlPanelProc, 0);
}

INT_PTR CALLBACK ControlPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  bool coloured =
      message == WM_CTLCOLORSTATIC && IsColouredControl(reinterpret_cast<HWND>(lParam));
  Route route = RouteMessage(message, wParam, coloured);
  // An action on the target that the system refused (a window of a process
  // of higher integrity) is shown with the system's words: each refused
  // call leaves ERROR_ACCESS_DENIED as the thread's last error.
  bool acting = ActsOnTarget(route.op);
  if (acting) SetLastError(0);
  HBRUSH brush = RunOperation(route, hwnd, message, wParam, lParam);
  if (acting) KeepRefusal(GetLastError());
  switch (route.reply) {
    case Reply::True: return TRUE;
    case Reply::Brush: return reinterpret_cast<INT_PTR>(brush);
    case Reply::False: break;
  }
  return FALSE;
}

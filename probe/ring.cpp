// The highlight frame. It borrows the dialog class, whose background is
// erased with the brush its procedure returns for WM_CTLCOLORDLG, so the ring
// shows hbrFrame; its window region cuts the ring out of a rectangle.
#include "probe/ring.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/dpi.h"
#include "probe/ring_geometry.h"

void CreateHighlightFrame(HWND owner) {
  gPanel.hwndFrame = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "#32770", 0,
                                     WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 0, 0, owner, 0,
                                     gPanel.hInstance, 0);
  gPanel.pfnFramePrevProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      gPanel.hwndFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameWndProc)));
  // The ring is sized by PlaceFrame alone, to the pixel: on a monitor of
  // another scale the dialog manager would otherwise size it too.
  KeepDialogOutOfDpiChanges(gPanel.hwndFrame);
}

LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORDLG) return reinterpret_cast<LRESULT>(gPanel.hbrFrame);
  return CallWindowProcA(gPanel.pfnFramePrevProc, hwnd, message, wParam, lParam);
}

void PlaceFrame(const RECT &rc) {
  gPanel.rcFramed = rc;
  RECT rcFrame;
  GetWindowRect(gPanel.hwndFrame, &rcFrame);
  RingPlan plan = PlanRing(rcFrame, rc);
  const RECT &w = plan.window;
  if (plan.raiseOnly) {
    SetWindowPos(gPanel.hwndFrame, HWND_TOPMOST, w.left, w.top, w.right - w.left,
                 w.bottom - w.top, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return;
  }
  // The ring is a rectangle less its hole. Without that shape the frame
  // would cover the target as a solid block, so it is hidden instead.
  SetRectRgn(gPanel.hrgnFrameHole, plan.hole.left, plan.hole.top, plan.hole.right,
             plan.hole.bottom);
  HRGN ring = CreateRectRgn(plan.ring.left, plan.ring.top, plan.ring.right, plan.ring.bottom);
  bool ringShaped = ring && CombineRgn(ring, ring, gPanel.hrgnFrameHole, RGN_DIFF) != ERROR;
  // Once set, the region belongs to the frame; until then it is ours.
  if (!ringShaped || !SetWindowRgn(gPanel.hwndFrame, ring, TRUE)) {
    if (ring) DeleteObject(ring);
    HideFrame();
    return;
  }
  SetWindowPos(gPanel.hwndFrame, HWND_TOPMOST, w.left, w.top, w.right - w.left, w.bottom - w.top,
               SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void KeepFrameAround(const RECT &rc) {
  if (!EqualRect(&rc, &gPanel.rcFramed)) PlaceFrame(rc);
}

void HideFrame() { ShowWindow(gPanel.hwndFrame, SW_HIDE); }

void ReleaseSupersededFrameBrush() {
  HBRUSH brush = gPanel.hbrFrame;
  if (brush != gPanel.hbrKey && brush != gPanel.hbrBlack && brush != gPanel.hbrWhite) {
    DeleteObject(brush);
    gPanel.hbrFrame = gPanel.hbrBlack;
  }
}

void ChooseFrameColor(UINT control) {
  ReleaseSupersededFrameBrush();
  if (control == IDC_FRAME_BLACK) gPanel.hbrFrame = gPanel.hbrBlack;
  if (control == IDC_FRAME_WHITE) gPanel.hbrFrame = gPanel.hbrWhite;
  if (control == IDC_FRAME_KEY) gPanel.hbrFrame = gPanel.hbrKey;
  ShowWindow(gPanel.hwndFrame, SW_SHOWNORMAL);
  InvalidateRect(gPanel.hwndFrame, 0, TRUE);
}

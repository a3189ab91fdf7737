// The top-most panel kept on top of the screen as it is on top of the
// z-order, where the display stacks windows on terms of its own (found at
// start-up). Windows draws the windows in their z-order, and in Wine's
// default mode the window manager keeps a top-most window above the
// others, so there the panel leaves the order alone. In Wine's virtual
// desktop a window shown after the panel is drawn over it although the
// z-order has the panel first, so that a click there goes to a panel the
// user cannot see: the virtual desktop puts each newly mapped window at the
// top of the X stack, and restacks a window only when no visible window
// comes before it in the z-order (winex11's sync_window_position). So
// whenever the visible top-level windows change, a panel that is first in
// the z-order is placed first again. A window of another program that
// stands before the panel, shown or not yet shown, came after it: a
// top-most window made after the panel stands first from the moment it is
// made, and may be shown there. The panel then stays where it is.
#include "panel/on_top.h"

#include "core/panel_state.h"
#include "platform/win32.h"

namespace {

const DWORD kSteadyTicks = 10;

// The panel's own windows: its ring and the windows it owns (the
// trackbar's tip, its message boxes), which the system keeps before it.
bool PanelsOwn(HWND window) {
  return window == gPanel.hwndFrame || GetWindow(window, GW_OWNER) == gPanel.hwndPanel;
}

// Whether no window but the panel's own comes before the panel in the
// z-order, shown or hidden.
bool PanelFirst() {
  for (HWND w = GetTopWindow(0); w && w != gPanel.hwndPanel; w = GetWindow(w, GW_HWNDNEXT))
    if (!PanelsOwn(w)) return false;
  return true;
}

// The visible top-level windows but the panel's own, in z-order: an FNV-1a
// hash over their handles.
DWORD ReadTopLevels() {
  DWORD signature = 2166136261u;
  for (HWND w = GetTopWindow(0); w; w = GetWindow(w, GW_HWNDNEXT))
    if (w != gPanel.hwndPanel && !PanelsOwn(w) && IsWindowVisible(w))
      signature = (signature ^ HandleValue(w)) * 16777619u;
  return signature;
}

// The panel placed first, where it is first: the z-order stays as it is,
// and the display restacks it on top. With the ring shown, the ring would
// stand before the panel as a visible window, and the panel would not be
// restacked on the display: for that moment the ring has no owner, and
// then it is placed back right before the panel. Each placement asks again
// whether the panel is first, right before it, so that a window made
// meanwhile keeps its place before the panel.
void RaisePanel() {
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  HWND panel = gPanel.hwndPanel, frame = gPanel.hwndFrame;
  if (!IsWindowVisible(frame)) {
    if (PanelFirst()) SetWindowPos(panel, HWND_TOPMOST, 0, 0, 0, 0, flags);
    return;
  }
  SetWindowLongPtrA(frame, GWLP_HWNDPARENT, 0);
  if (PanelFirst()) SetWindowPos(panel, HWND_TOPMOST, 0, 0, 0, 0, flags);
  SetWindowLongPtrA(frame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(panel));
  HWND before = GetWindow(panel, GW_HWNDPREV);
  if (before != frame) SetWindowPos(frame, before ? before : HWND_TOPMOST, 0, 0, 0, 0, flags);
}

}  // namespace

// A change reaches the display some time after the z-order shows it: Wine
// 10 maps a window that is shown when its process next hands its painting
// over. So the panel is placed first at each tick until the windows have
// stayed the same for kSteadyTicks ticks.
void KeepPanelOnTop() {
  if (!gPanel.displayRestacks) return;
  DWORD signature = ReadTopLevels();
  if (signature != gPanel.topLevelsSeen) {
    gPanel.topLevelsSeen = signature;
    gPanel.topLevelsSteadyTicks = 0;
  }
  if (gPanel.topLevelsSteadyTicks >= kSteadyTicks) return;
  ++gPanel.topLevelsSteadyTicks;
  if (PanelFirst()) RaisePanel();
}

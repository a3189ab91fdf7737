// The top-most panel kept on top of the screen as it is on top of the
// z-order. Where the display stacks windows on terms of its own, a window
// shown after the panel can be drawn over it although the z-order has the
// panel first, so that a click there goes to a panel the user cannot see:
// Wine's virtual desktop puts each newly mapped window at the top of the X
// stack, and restacks a window only when no visible window comes before it
// in the z-order (winex11's sync_window_position). So whenever the visible
// top-level windows change, a panel that is first in the z-order is placed
// first again; one below another top-most window stays where it is.
#include "panel/on_top.h"

#include "core/panel_state.h"
#include "platform/win32.h"

namespace {

const DWORD kSteadyTicks = 10;

struct TopLevels {
  DWORD signature;  // the visible top-level windows but the panel's own, in z-order
  bool panelFirst;  // no window of those comes before the panel
};

TopLevels ReadTopLevels() {
  TopLevels seen = {2166136261u, false};  // FNV-1a over the handles
  bool before = true;
  for (HWND w = GetTopWindow(0); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == gPanel.hwndFrame || !IsWindowVisible(w)) continue;
    if (w == gPanel.hwndPanel) {
      seen.panelFirst = before;
      continue;
    }
    before = false;
    seen.signature = (seen.signature ^ static_cast<DWORD>(reinterpret_cast<UINT_PTR>(w))) * 16777619u;
  }
  return seen;
}

// The window system keeps an owned window above its owner whenever the
// owner moves in the z-order, so with the ring shown the panel would come
// second, after its ring, and not be restacked on the display: for that
// moment the ring has no owner, and then it is placed first itself.
void RaisePanel() {
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  HWND panel = gPanel.hwndPanel, frame = gPanel.hwndFrame;
  SetWindowLongPtrA(frame, GWLP_HWNDPARENT, 0);
  SetWindowPos(panel, HWND_TOPMOST, 0, 0, 0, 0, flags);
  SetWindowLongPtrA(frame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(panel));
  SetWindowPos(frame, HWND_TOPMOST, 0, 0, 0, 0, flags);
}

}  // namespace

// A change reaches the display some time after the z-order shows it: Wine
// 10 maps a window that is shown when its process next hands its painting
// over. So the panel is placed first at each tick until the windows have
// stayed the same for kSteadyTicks ticks.
void KeepPanelOnTop() {
  TopLevels seen = ReadTopLevels();
  if (seen.signature != gPanel.topLevelsSeen) {
    gPanel.topLevelsSeen = seen.signature;
    gPanel.topLevelsSteadyTicks = 0;
  }
  if (gPanel.topLevelsSteadyTicks >= kSteadyTicks) return;
  ++gPanel.topLevelsSteadyTicks;
  if (seen.panelFirst) RaisePanel();
}

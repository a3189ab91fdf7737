// The probe tick: ten times a second, read the cursor and the pixel under it
// three ways, the F8 / F9 keys, and the deepest window under the cursor.
#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/dpi.h"
#include "probe/own_space.h"
#include "probe/probe.h"
#include "probe/refresh.h"
#include "probe/window_search.h"

namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

LRESULT CheckState(UINT control) {
  return SendDlgItemMessageA(gPanel.hwndPanel, control, BM_GETCHECK, 0, 0);
}

// The pixel under the cursor copied from the screen with CAPTUREBLT, so that
// layered windows are included.
COLORREF ReadCaptureBltPixel(POINT pt) {
  MemoryBitmap pixel = CreateMemoryBitmap(gPanel.hdcScreen, 1, 1);
  BitBlt(pixel.dc, 0, 0, 1, 1, gPanel.hdcScreen, pt.x, pt.y, SRCCOPY_CAPTUREBLT);
  COLORREF colour = GetPixel(pixel.dc, 0, 0);
  DeleteMemoryBitmap(pixel);
  return colour;
}

// The pixel under the cursor read through the target's own window DC,
// which is addressed in the target's own DPI space: on a scaled display a
// window that is not DPI aware has a DC smaller than the panel sees it.
COLORREF ReadTargetDcPixel(POINT pt, const RECT &rcWindow, const RECT &rcOwn) {
  POINT at = OffsetInOwnSpace(pt, rcWindow, rcOwn);
  return GetPixel(gPanel.hdcTargetWindow, at.x, at.y);
}

// F8 flips the pin, F9 takes the key colour; a key counts while it is down
// at a tick.
LRESULT ReadHotKeys(LRESULT pinned) {
  if (CheckState(IDC_ALLOW_KEYS) != BST_CHECKED) return pinned;
  if (KeyDown(VK_F8)) {
    pinned = pinned == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    SendMessageA(gPanel.hwndHwndFixed, BM_SETCHECK, pinned, 0);
  }
  if (KeyDown(VK_F9)) CaptureColorKey();
  return pinned;
}

// The target's two DCs follow the target; the panel lends its own, which
// are never released on the target's account.
void AdoptTarget(HWND candidate) {
  if (gPanel.hwndTarget != gPanel.hwndPanel) {
    ReleaseDC(gPanel.hwndTarget, gPanel.hdcTargetWindow);
    ReleaseDC(gPanel.hwndTarget, gPanel.hdcTargetClient);
  }
  gPanel.hwndTarget = candidate;
  if (candidate == gPanel.hwndPanel) {
    gPanel.hdcTargetWindow = gPanel.hdcPanelWindow;
    gPanel.hdcTargetClient = gPanel.hdcPanelClient;
  } else {
    gPanel.hdcTargetWindow = GetWindowDC(candidate);
    gPanel.hdcTargetClient = GetDC(candidate);
  }
}

}  // namespace

void ProbeTick() {
  if (gPanel.ticking) return;
  gPanel.ticking = 1;
  HWND panel = gPanel.hwndPanel;
  KillTimer(panel, IDT_PROBE);  // re-armed at the end: ticks never overlap
  GetCursorPos(&gPanel.ptCursor);
  POINT pt = gPanel.ptCursor;
  gPanel.crScreen = GetPixel(gPanel.hdcScreen, pt.x, pt.y);
  gPanel.crCaptureBlt = ReadCaptureBltPixel(pt);
  LRESULT pinned = ReadHotKeys(CheckState(IDC_HWND_FIXED));
  HWND candidate = FindDeepestWindow(pt);
  if (pinned == BST_UNCHECKED && candidate != gPanel.hwndTarget) AdoptTarget(candidate);
  RECT rcWindow = {0, 0, 0, 0};
  GetWindowRect(gPanel.hwndTarget, &rcWindow);
  RECT rcOwn = WindowRectInOwnSpace(gPanel.hwndTarget);
  gPanel.crTargetDc = ReadTargetDcPixel(pt, rcWindow, rcOwn);
  RefreshReport(gPanel.hwndTarget, rcWindow, rcOwn);
  gPanel.ticking = 0;
  if (!gPanel.closePending) SetTimer(panel, IDT_PROBE, PROBE_PERIOD_MS, 0);
}

void CaptureColorKey() {
  if (gPanel.hbrKey != gPanel.hbrFrame) DeleteObject(gPanel.hbrKey);
  gPanel.crKey = gPanel.crCaptureBlt;
  gPanel.hbrKey = CreateSolidBrush(gPanel.crKey);
  InvalidateRect(gPanel.hwndHwndFixed, 0, TRUE);
  InvalidateRect(gPanel.hwndColorKey, 0, TRUE);
  InvalidateRect(gPanel.hwndFrameKey, 0, TRUE);
}

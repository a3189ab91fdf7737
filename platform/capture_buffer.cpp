#include "platform/capture_buffer.h"

#include "core/panel_state.h"
#include "platform/dpi.h"

namespace {

const UINT kPrintAll = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | PRF_OWNED;

// Makes the buffer for a capture of the target's size in its own DPI space:
// the size of its window DC, and of what it paints when asked to print
// itself. On a scaled display a window that is not DPI aware is captured at
// its own resolution, as it draws itself, not as the system stretches it.
// Returns false when no bitmap of that size could be made (a window too
// large for a bitmap, an exhausted GDI heap). A target of zero width or
// height gets no bitmap: the system would hand out its stock 1x1 bitmap,
// which is never to be deleted nor given away.
bool MakeCapture() {
  RECT rc = WindowRectInOwnSpace(gPanel.hwndTarget);
  gPanel.hdcCapture = CreateCompatibleDC(gPanel.hdcTargetWindow);
  gPanel.cxCapture = rc.right - rc.left;
  gPanel.cyCapture = rc.bottom - rc.top;
  if (gPanel.cxCapture <= 0 || gPanel.cyCapture <= 0) return gPanel.hdcCapture != 0;
  gPanel.hbmCapture =
      CreateCompatibleBitmap(gPanel.hdcTargetWindow, gPanel.cxCapture, gPanel.cyCapture);
  if (!gPanel.hdcCapture || !gPanel.hbmCapture) return false;
  gPanel.hbmCapturePrev = static_cast<HBITMAP>(SelectObject(gPanel.hdcCapture, gPanel.hbmCapture));
  return true;
}

// No buffer, no method: the report's result says the capture failed, the
// panel shows no picture and the clipboard keeps what it holds.
void AbandonCapture() {
  DropCapture();
  gPanel.cxCapture = 0;
  gPanel.cyCapture = 0;
  gPanel.lastResult = 0;
  InvalidateRect(gPanel.hwndPanel, 0, TRUE);
}

}  // namespace

void DropCapture() {
  SelectObject(gPanel.hdcCapture, gPanel.hbmCapturePrev);
  DeleteDC(gPanel.hdcCapture);
  DeleteObject(gPanel.hbmCapture);
  gPanel.hdcCapture = 0;
  gPanel.hbmCapture = 0;
  gPanel.hbmCapturePrev = 0;
}

bool RenewCapture() {
  DropCapture();
  if (MakeCapture()) return true;
  AbandonCapture();
  return false;
}

// The default procedure draws the target's frame from the window's
// rectangle as the calling thread sees it, so it runs in the target's own
// DPI space, the space of the buffer.
DWORD PrintByDefaultProc() {
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(gPanel.hwndTarget);
  LRESULT result = DefWindowProcA(gPanel.hwndTarget, WM_PRINT,
                                  reinterpret_cast<WPARAM>(gPanel.hdcCapture), kPrintAll);
  LeaveDpiSpace(previous);
  return static_cast<DWORD>(result);
}

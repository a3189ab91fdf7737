#include "capture/clipboard.h"

#include "core/panel_state.h"
#include "platform/win32.h"

namespace {

// How long a capture waits for another program to close the clipboard, and
// how often it tries meanwhile.
const DWORD kClipboardWaitMs = 1000;
const DWORD kClipboardRetryMs = 20;

// The clipboard opened for the capture. The target is named as its owner;
// where the target is gone (its process ended while the capture waited on
// it), the panel is. Another program may hold the clipboard open for a
// moment, so the panel tries again for a short while before it gives up.
bool OpenClipboardForCapture() {
  for (DWORD waited = 0;; waited += kClipboardRetryMs) {
    HWND owner = IsWindow(gPanel.hwndTarget) ? gPanel.hwndTarget : gPanel.hwndPanel;
    if (OpenClipboard(owner)) return true;
    if (waited >= kClipboardWaitMs) return false;
    Sleep(kClipboardRetryMs);
  }
}

}  // namespace

// The clipboard gets its own device-dependent copy: the capture itself stays
// selected in the panel's buffer and is deleted by the next capture, and
// another process cannot read a DIB section under every system. A picture
// that does not reach the clipboard is shown all the same, but the capture
// does not pass for a success: its result reads 0.
void PutOnClipboard() {
  if (!gPanel.hbmCapture) return;  // an empty capture has no picture to copy
  MemoryBitmap copy = CreateMemoryBitmap(gPanel.hdcScreen, gPanel.cxCapture, gPanel.cyCapture);
  if (!copy.dc || !copy.bitmap) {  // never empty the clipboard for nothing
    DeleteMemoryBitmap(copy);
    gPanel.lastResult = 0;
    return;
  }
  BitBlt(copy.dc, 0, 0, gPanel.cxCapture, gPanel.cyCapture, gPanel.hdcCapture, 0, 0, SRCCOPY);
  SelectObject(copy.dc, copy.previous);
  DeleteDC(copy.dc);  // the bitmap lives on for the clipboard
  HBITMAP bitmap = copy.bitmap;
  bool handedOver = false;
  if (OpenClipboardForCapture()) {
    EmptyClipboard();
    handedOver = SetClipboardData(CF_BITMAP, bitmap) != 0;
    CloseClipboard();
  }
  if (!handedOver) {
    DeleteObject(bitmap);
    gPanel.lastResult = 0;
  }
}

// The capture methods. Each capture replaces the capture buffer, is drawn
// into the panel and put on the clipboard; UpdateLayeredWindow takes the same
// path but shows nothing.
#include "capture/capture.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/dpi.h"

namespace {

const UINT kPrintAll = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | PRF_OWNED;
// How long AlphaPrintWindow waits for a repaint under way to end.
const UINT kPaintWaitMs = 1000;

// Makes the buffer for a capture of the target's size in its own DPI space:
// the size of its window DC, and of what it paints when asked to print
// itself. On a scaled display a window that is not DPI aware is captured at
// its own resolution, as it draws itself, not as the system stretches it.
// Returns false when no bitmap of that size could be made (a window too
// large for a bitmap, an exhausted GDI heap). A target of zero width or height gets no bitmap: the
// system would hand out its stock 1x1 bitmap, which is never to be deleted
// nor given away.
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

// PrintWindow where user32 has it; without it nothing is called and the
// result is 0. It is called in the panel's own DPI space, where the default
// procedure's WM_PRINT below is called in the target's: PrintWindow has the
// window print itself, on its own thread and so in its own space, into a
// DC of its own size, and the panel hands it only the window and the DC.
// The default procedure instead runs on the panel's thread and draws the
// frame from the window's rectangle as that thread sees it.
DWORD CallPrintWindow(HWND window, HDC dc) {
  PrintWindowFn printWindow = LookUpPrintWindow();
  return printWindow ? static_cast<DWORD>(printWindow(window, dc, 0)) : 0;
}

// PrintWindow of the top-level window, cropped to the target's part of it.
// Both rectangles are read in the top-level window's DPI space, the one its
// print is laid out in. A child shares that space with its top-level
// window, unless the top-level window hosts children of another DPI
// awareness: then the child's part of the print is not of the child's own
// size, and it is scaled to the buffer, which is.
DWORD PrintThroughRoot() {
  HWND root = GetAncestor(gPanel.hwndTarget, GA_ROOT);
  RECT rcRoot = WindowRectInOwnSpace(root);
  RECT rcTarget = WindowRectInSpaceOf(gPanel.hwndTarget, root);
  HDC hdcRoot = GetWindowDC(root);
  MemoryBitmap whole =
      CreateMemoryBitmap(hdcRoot, rcRoot.right - rcRoot.left, rcRoot.bottom - rcRoot.top);
  DWORD result = CallPrintWindow(root, whole.dc);
  CopyAtSize(gPanel.hdcCapture, SIZE{gPanel.cxCapture, gPanel.cyCapture}, whole.dc,
             POINT{rcTarget.left - rcRoot.left, rcTarget.top - rcRoot.top},
             SIZE{rcTarget.right - rcTarget.left, rcTarget.bottom - rcTarget.top});
  DeleteMemoryBitmap(whole);
  ReleaseDC(root, hdcRoot);
  return result;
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

// The capture as the new layered image of the target; shown nowhere. Its
// size is the target's own, so the call is made in the target's DPI space,
// where that size leaves the window as large as it is. Where the panel's
// thread cannot enter that space, the window's size is the one the panel
// sees, and the capture is stretched to it, as the system stretches the
// window's own surface on the screen.
void ProjectCapture() {
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(gPanel.alpha), 0};
  SIZE size = {gPanel.cxCapture, gPanel.cyCapture};
  POINT source = {0, 0};
  HDC image = gPanel.hdcCapture;
  MemoryBitmap stretched = {0, 0, 0};
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(gPanel.hwndTarget);
  RECT rc = {0, 0, 0, 0};
  if (!previous && GetWindowRect(gPanel.hwndTarget, &rc) &&
      (rc.right - rc.left != size.cx || rc.bottom - rc.top != size.cy)) {
    SIZE seen = {rc.right - rc.left, rc.bottom - rc.top};
    stretched = CreateMemoryBitmap(gPanel.hdcCapture, seen.cx, seen.cy);
    CopyAtSize(stretched.dc, seen, gPanel.hdcCapture, source, size);
    size = seen;
    image = stretched.dc;
  }
  gPanel.lastResult = UpdateLayeredWindow(gPanel.hwndTarget, gPanel.hdcTargetWindow, 0, &size,
                                          image, &source, gPanel.crKey, &blend,
                                          gPanel.layeredFlags);
  LeaveDpiSpace(previous);
  if (stretched.dc) DeleteMemoryBitmap(stretched);
  if (gPanel.lastResult) gPanel.layeredMode = IDC_UPDATELAYERED;
  gPanel.cxCapture = 0;
  gPanel.cyCapture = 0;
}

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

void ShowAndPublish() {
  InvalidateRect(gPanel.hwndPanel, 0, TRUE);
  BitBlt(gPanel.hdcPanelClient, gPanel.ptPicture.x, gPanel.ptPicture.y, gPanel.cxCapture,
         gPanel.cyCapture, gPanel.hdcCapture, 0, 0, SRCCOPY);
  PutOnClipboard();
}

// What a top-level window's layering was before AlphaPrintWindow made it
// transparent, so that it looks as before afterwards.
struct LayeredLook {
  LONG exStyle;
  BOOL hasAttributes;  // set by SetLayeredWindowAttributes, not UpdateLayeredWindow
  COLORREF key;
  BYTE alpha;
  DWORD flags;
};

LayeredLook ReadLayeredLook(HWND root) {
  LayeredLook look = {GetWindowLongA(root, GWL_EXSTYLE), FALSE, 0, 0, 0};
  if (look.exStyle & WS_EX_LAYERED)
    look.hasAttributes = GetLayeredWindowAttributes(root, &look.key, &look.alpha, &look.flags);
  return look;
}

// A layered window without attributes shows the picture its own program
// gave it with UpdateLayeredWindow. Setting attributes would discard that
// picture for good, and only that program could draw it again.
bool ShowsItsOwnPicture(const LayeredLook &look) {
  return (look.exStyle & WS_EX_LAYERED) && !look.hasAttributes;
}

// UpdateWindow paints only what is still to be painted. The re-layering
// lets the window's own thread begin its repaint at once, and a paint begun
// before UpdateWindow looks is left running: a copy taken then could hold it
// half done. The thread answers a message only once that paint is over. A
// hung window is not waited for.
void WaitOutPaint(HWND window) {
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPaintWaitMs, 0);
}

// A window that was not layered gets its extended style back; one layered
// by attributes gets them back exactly.
void RestoreLayeredLook(HWND root, const LayeredLook &look) {
  SetWindowLongA(root, GWL_EXSTYLE, look.exStyle);
  if (look.hasAttributes) SetLayeredWindowAttributes(root, look.key, look.alpha, look.flags);
}

// The method into a fresh buffer, then shown and published; the capture
// for UpdateLayeredWindow becomes the target's layered image instead.
void RunCapture(UINT method) {
  DropCapture();
  if (!MakeCapture()) {
    AbandonCapture();
    return;
  }
  switch (method) {
    case IDC_PRINTWINDOW:
      gPanel.lastResult = CallPrintWindow(gPanel.hwndTarget, gPanel.hdcCapture);
      break;
    case IDC_PRINTWINDOW_M: gPanel.lastResult = PrintThroughRoot(); break;
    case IDC_WM_PRINT: gPanel.lastResult = PrintByDefaultProc(); break;
    case IDC_UPDATELAYERED:
      gPanel.lastResult = PrintByDefaultProc();
      ProjectCapture();
      return;
    case IDC_BITBLT:
    case IDC_BITBLT_CAPTUREBLT:
      gPanel.lastResult = BitBlt(gPanel.hdcCapture, 0, 0, gPanel.cxCapture, gPanel.cyCapture,
                                 gPanel.hdcTargetWindow, 0, 0,
                                 method == IDC_BITBLT ? SRCCOPY : SRCCOPY_CAPTUREBLT);
      break;
  }
  ShowAndPublish();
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

// A capture asked for while another runs is not made: the running one
// keeps its buffer, and the report keeps its result.
void CaptureTarget(UINT method) {
  if (gPanel.capturing) return;
  gPanel.capturing = 1;
  RunCapture(method);
  gPanel.capturing = 0;
}

// The target's copy taken while its top-level window is layered and fully
// transparent; a top-level window that shows its own layered picture is
// copied as it stands, untouched.
void AlphaPrintCapture() {
  HWND root = GetAncestor(gPanel.hwndTarget, GA_ROOT);
  LayeredLook look = ReadLayeredLook(root);
  if (ShowsItsOwnPicture(look)) {
    CaptureTarget(IDC_BITBLT);
    return;
  }
  DWORD savedAlpha = gPanel.alpha;
  DWORD savedFlags = gPanel.layeredFlags;
  gPanel.alpha = 0;
  gPanel.layeredFlags = LWA_FLAG_ALPHA;
  SetWindowLongA(root, GWL_EXSTYLE, look.exStyle | WS_EX_LAYERED);
  SetWindowPos(root, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED_NOACTIVATE);
  SetLayeredWindowAttributes(root, gPanel.crKey, 0, LWA_ALPHA);
  UpdateWindow(root);
  WaitOutPaint(root);
  CaptureTarget(IDC_BITBLT);
  RestoreLayeredLook(root, look);
  InvalidateRect(root, 0, TRUE);
  SetWindowPos(root, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED_NOACTIVATE);
  gPanel.alpha = savedAlpha;
  gPanel.layeredFlags = savedFlags;
}

void PaintDesktopInto(UINT id) {
  HDC dc = id == IDC_PAINTDESKTOP_NC ? gPanel.hdcTargetWindow : gPanel.hdcTargetClient;
  gPanel.lastResult = PaintDesktop(dc);
}

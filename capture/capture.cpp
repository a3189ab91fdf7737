// The capture methods. Each capture replaces the capture buffer, is drawn
// into the panel and put on the clipboard.
#include "capture/capture.h"

#include "capture/clipboard.h"
#include "capture/picture.h"
#include "core/ids.h"
#include "core/panel_state.h"
#include "platform/capture_buffer.h"
#include "platform/dpi.h"
#include "target/projection.h"

namespace {

// How long AlphaPrintWindow waits for a repaint under way to end.
const UINT kPaintWaitMs = 1000;

// PrintWindow where user32 has it; without it nothing is called and the
// result is 0. It is called in the panel's own DPI space, where the default
// procedure's WM_PRINT is called in the target's: PrintWindow has the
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

// The method drawn into the fresh buffer; returns the result of its call.
DWORD RunMethod(UINT method) {
  switch (method) {
    case IDC_PRINTWINDOW: return CallPrintWindow(gPanel.hwndTarget, gPanel.hdcCapture);
    case IDC_PRINTWINDOW_M: return PrintThroughRoot();
    case IDC_WM_PRINT: return PrintByDefaultProc();
    case IDC_BITBLT:
    case IDC_BITBLT_CAPTUREBLT:
      return BitBlt(gPanel.hdcCapture, 0, 0, gPanel.cxCapture, gPanel.cyCapture,
                    gPanel.hdcTargetWindow, 0, 0,
                    method == IDC_BITBLT ? SRCCOPY : SRCCOPY_CAPTUREBLT);
  }
  return gPanel.lastResult;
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

}  // namespace

// A capture asked for while another runs is not made: the running one
// keeps its buffer, and the report keeps its result. The UpdateLayeredWindow
// method is the layered projection: the target's copy becomes its own
// layered picture, shown nowhere else.
void CaptureTarget(UINT method) {
  if (method == IDC_UPDATELAYERED) {
    UpdateLayered();
    return;
  }
  if (gPanel.capturing) return;
  gPanel.capturing = 1;
  if (RenewCapture()) {
    gPanel.lastResult = RunMethod(method);
    ShowPicture();
    PutOnClipboard();
  }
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

// Start-up and shut-down of the panel, in the orders that keep every handle
// owned: acquired in PanelStartUp, released in PanelShutDown.
#include "panel/startup.h"

#include "capture/picture.h"
#include "core/ids.h"
#include "core/panel_state.h"
#include "core/text_format.h"
#include "panel/background.h"
#include "platform/capture_buffer.h"
#include "platform/dpi.h"
#include "platform/wine.h"
#include "probe/ring.h"

namespace {

// The %lu takes the panel's own process id, which SetCaptions casts to unsigned before formatting.
const char kPanelCaptionFormat[] = "%lu - LUMIPANE";
const char kFrameCaptionFormat[] = "%lu - FRAME";

// The arguments of one AppendMenuA call; separators carry id 0 and no text.
struct MenuItem {
  UINT flags;
  UINT_PTR id;
  const char *text;
};

// Appended to the panel's system menu, in this order.
const MenuItem kSystemMenuItems[] = {
    {MF_SEPARATOR, 0, 0},
    {MF_STRING, IDM_WS_CAPTION, "WS_CAPTION"},
    {MF_SEPARATOR, 0, 0},
    {MF_STRING, IDM_SETLAYERED, "SetLayeredWindowAttributes"},
    {MF_STRING, IDM_UPDATELAYERED, "UpdateLayeredWindow"},
    {MF_SEPARATOR, 0, 0},
    {MF_STRING, IDM_WS_EX_LAYERED, "WS_EX_LAYERED"},
    {MF_STRING, IDM_WS_EX_COMPOSITED, "WS_EX_COMPOSITED"},
    {MF_STRING, IDM_WS_EX_TRANSPARENT, "WS_EX_TRANSPARENT"},
    {MF_SEPARATOR, 0, 0},
    {MF_STRING, IDM_ABOUT, "About..."},
};

// Appends to the panel's copy of the system menu in table order; WS_CAPTION is checked right after
// it is appended, since CheckMenuItem needs the item to exist.
void BuildSystemMenu(HWND hwnd) {
  gPanel.hSysMenu = GetSystemMenu(hwnd, FALSE);
  for (const MenuItem &item : kSystemMenuItems) {
    AppendMenuA(gPanel.hSysMenu, item.flags, item.id, item.text);
    if (item.id == IDM_WS_CAPTION) CheckMenuItem(gPanel.hSysMenu, IDM_WS_CAPTION, MF_CHECKED);
  }
}

// Keeps the process id in gPanel.processId and titles both the panel and its highlight frame with
// it; PanelStartUp calls this after CreateHighlightFrame, so the frame's handle is read only then.
void SetCaptions(HWND hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  gPanel.processId = pid;
  char caption[64];
  // Sixty-four bytes hold either caption for any 32-bit id: ten digits at most, plus the suffix.
  FormatText(caption, sizeof caption, kPanelCaptionFormat, static_cast<unsigned>(pid));
  SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
  FormatText(caption, sizeof caption, kFrameCaptionFormat, static_cast<unsigned>(pid));
  SendMessageA(gPanel.hwndFrame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
}

}  // namespace

// Stores the panel's handle and DCs first, since PlacePicture and the later steps take them from
// gPanel.
void PanelStartUp(HWND hwnd) {
  gPanel.hwndPanel = hwnd;
  // Three DCs held for the panel's whole life; PanelShutDown releases each of them.
  gPanel.hdcPanelClient = GetDC(hwnd);
  gPanel.hdcPanelWindow = GetWindowDC(hwnd);
  gPanel.hdcScreen = GetDC(0);
  PlacePicture(hwnd, DpiOfWindow(hwnd, gPanel.hdcPanelClient));
  CreateHighlightFrame(hwnd);
  gPanel.hbrBlack = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  gPanel.hbrWhite = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The frame brush starts as the stock black brush, which shut-down puts back rather than
  // deletes.
  gPanel.hbrFrame = gPanel.hbrBlack;
  gPanel.hwndAllowKeys = GetDlgItem(hwnd, IDC_ALLOW_KEYS);
  SendMessageA(gPanel.hwndAllowKeys, BM_SETCHECK, BST_CHECKED, 0);
  gPanel.hwndHwndFixed = GetDlgItem(hwnd, IDC_HWND_FIXED);
  SendMessageA(gPanel.hwndHwndFixed, BM_SETCHECK, BST_UNCHECKED, 0);
  gPanel.hwndFrameBlack = GetDlgItem(hwnd, IDC_FRAME_BLACK);
  gPanel.hwndFrameWhite = GetDlgItem(hwnd, IDC_FRAME_WHITE);
  gPanel.hwndFrameKey = GetDlgItem(hwnd, IDC_FRAME_KEY);
  gPanel.hwndAlpha = GetDlgItem(hwnd, IDC_ALPHA);
  // The trackbar spans 0 to 255, the range of an alpha byte, and starts at gPanel.alpha.
  SendMessageA(gPanel.hwndAlpha, TBM_SETRANGE, FALSE, MAKELPARAM(0, 255));
  SendMessageA(gPanel.hwndAlpha, TBM_SETPOS, TRUE, gPanel.alpha);
  gPanel.hwndColorKey = GetDlgItem(hwnd, IDC_COLORKEY);
  gPanel.hbrKey = CreateSolidBrush(gPanel.crKey);
  // Empty regions made once and reused; shut-down deletes both and clears their handles.
  gPanel.hrgnTargetScratch = CreateRectRgn(0, 0, 0, 0);
  gPanel.hrgnFrameHole = CreateRectRgn(0, 0, 0, 0);
  SendMessageA(hwnd, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconA(gPanel.hInstance, MAKEINTRESOURCEA(IDI_APP))));
  SetClassLongPtrA(hwnd, GCLP_HCURSOR,
                   reinterpret_cast<LONG_PTR>(LoadCursorA(0, MAKEINTRESOURCEA(32649))));
  BuildSystemMenu(hwnd);
  SetCaptions(hwnd);
  // KeepPanelOnTop returns at once unless this is set.
  gPanel.displayRestacks = InWineVirtualDesktop();
  // Ticks start only after the DCs, brushes and regions above are in place.
  SetTimer(hwnd, IDT_PROBE, PROBE_PERIOD_MS, 0);
  // The class's own brush is kept before LoadBackground, so that shut-down can give it back to the
  // shared dialog class.
  gPanel.hbrClassBackground =
      reinterpret_cast<HBRUSH>(GetClassLongPtrA(hwnd, GCLP_HBRBACKGROUND));
  gPanel.hbrBackground =
      LoadBackground(hwnd, gPanel.hInstance, MAKEINTRESOURCEA(IDB_BACKGROUND), LR_DEFAULTCOLOR, TRUE);
  RedrawWindow(hwnd, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A close request that arrives while a tick waits on the target is carried
// out when the tick ends. Every handle freed here is cleared in the state
// record, so nothing can use it afterwards.
void PanelShutDown(HWND hwnd) {
  // Freeing handles mid-tick would take them from the running tick; Tick calls this again once the
  // tick has ended.
  if (gPanel.ticking) {
    gPanel.closePending = 1;
    return;
  }
  KillTimer(hwnd, IDT_PROBE);
  ReleaseDC(0, gPanel.hdcScreen);
  ReleaseDC(hwnd, gPanel.hdcPanelWindow);
  ReleaseDC(hwnd, gPanel.hdcPanelClient);
  if (gPanel.hwndTarget != hwnd) {
    ReleaseDC(gPanel.hwndTarget, gPanel.hdcTargetWindow);
    ReleaseDC(gPanel.hwndTarget, gPanel.hdcTargetClient);
  }
  gPanel.hdcScreen = gPanel.hdcPanelWindow = gPanel.hdcPanelClient = 0;
  gPanel.hdcTargetWindow = gPanel.hdcTargetClient = 0;
  // Safe to call with no buffer; its calls then fail quietly.
  DropCapture();
  ReleaseSupersededFrameBrush();
  // Back to the stock brush, so gPanel keeps no freed frame brush.
  gPanel.hbrFrame = gPanel.hbrBlack;
  DeleteObject(gPanel.hbrKey);
  gPanel.hbrKey = 0;
  // The dialog class is shared by every dialog of the process: it gets its
  // own brush back before the panel's is deleted.
  SetClassLongPtrA(hwnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(gPanel.hbrClassBackground));
  DeleteObject(gPanel.hbrBackground);
  gPanel.hbrBackground = 0;
  DeleteObject(gPanel.hrgnTargetScratch);
  DeleteObject(gPanel.hrgnFrameHole);
  gPanel.hrgnTargetScratch = gPanel.hrgnFrameHole = 0;
  // The dialog font exists only after a dpi change laid the panel out; until then the handle is 0.
  if (gPanel.hfontDialog) DeleteObject(gPanel.hfontDialog);
  gPanel.hfontDialog = 0;
  // DialogBoxParamA then returns 0, which RunPanel hands on as the exit code.
  EndDialog(hwnd, 0);
}

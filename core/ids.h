/* Identifiers of the panel's controls, system-menu items, timer and
   resources. Plain macros, because the resource script includes this file
   too. The capture buttons 5000-5003, the style check boxes 5008-5016 and
   the colour statics 2000-2003 are dispatched as ranges, so their numbers are
   fixed, not merely distinct. */
#ifndef LUMIPANE_IDS_H
#define LUMIPANE_IDS_H

#define IDC_FRAME_NONE 2000
#define IDC_FRAME_BLACK 2001
#define IDC_FRAME_WHITE 2002
#define IDC_FRAME_KEY 2003
#define IDC_REPORT 4000
#define IDC_PRINTWINDOW 5000
#define IDC_WM_PRINT 5001
#define IDC_BITBLT 5002
#define IDC_BITBLT_CAPTUREBLT 5003
#define IDC_PAINTDESKTOP_NC 5004
#define IDC_PAINTDESKTOP_C 5005
#define IDC_UPDATELAYERED 5006
#define IDC_SETLAYERED 5007
#define IDC_WS_EX_LAYERED 5008
#define IDC_WS_EX_TRANSPARENT 5009
#define IDC_WS_EX_COMPOSITED 5010
#define IDC_WS_EX_NOACTIVATE 5011
#define IDC_CS_CLASSDC 5012
#define IDC_CS_OWNDC 5013
#define IDC_CS_PARENTDC 5014
#define IDC_WS_VISIBLE 5015
#define IDC_COLORKEY 5016
#define IDC_ALPHAPRINTWINDOW 5017
#define IDC_WM_PRINT_PLUS 5018
#define IDC_PRINTWINDOW_M 5020
#define IDC_ALLOW_KEYS 5102
#define IDC_HWND_FIXED 5103
#define IDC_ALPHA 6000

/* System-menu items: the low four bits are clear, as the system requires. */
#define IDM_WS_CAPTION 0xE010
#define IDM_UPDATELAYERED 0xE060
#define IDM_SETLAYERED 0xE070
#define IDM_WS_EX_LAYERED 0xE080
#define IDM_WS_EX_TRANSPARENT 0xE090
#define IDM_WS_EX_COMPOSITED 0xE0A0
#define IDM_ABOUT 0xE0F0

#define IDT_PROBE 2005
// Posted by the panel to itself, with the new dpi in wParam, to place the
// picture once it has been laid out anew for that dpi.
#define WM_PANEL_PLACE_PICTURE (WM_APP + 1)
#define PROBE_PERIOD_MS 100

#define IDI_APP 500
#define IDB_BACKGROUND 600

#endif

// The one record of program state. Every handler reads and writes this
// record; nothing else outlives a message. Handles are 0 until start-up
// acquires them and are released at shut-down.
#pragma once

#include "core/win_types.h"

enum { REPORT_SIZE = 1024, TEXT_SIZE = 260 };

// The identifier of the layered call that last succeeded, so that
// re-applying it is a click on that button: 0, IDC_UPDATELAYERED or
// IDC_SETLAYERED.
typedef DWORD LayeredMode;

enum : DWORD { LWA_FLAG_COLORKEY = 1, LWA_FLAG_ALPHA = 2 };

struct PanelState {
  // Module and panel
  HINSTANCE hInstance = 0;
  HWND hwndPanel = 0;
  HDC hdcScreen = 0;
  HDC hdcPanelClient = 0;
  HDC hdcPanelWindow = 0;
  HMENU hSysMenu = 0;
  HWND hwndAllowKeys = 0;
  HWND hwndHwndFixed = 0;
  HWND hwndColorKey = 0;
  HWND hwndFrameBlack = 0;
  HWND hwndFrameWhite = 0;
  HWND hwndFrameKey = 0;
  HWND hwndAlpha = 0;
  DWORD processId = 0;
  // Whether the display stacks windows on terms of its own, so that the
  // panel keeps itself on top (KeepPanelOnTop): Wine's virtual desktop,
  // read at start-up. The visible top-level windows at the last tick, and for how
  // many ticks they have stayed so.
  DWORD displayRestacks = 0;
  DWORD topLevelsSeen = 0;
  DWORD topLevelsSteadyTicks = 0;

  // Highlight frame
  HWND hwndFrame = 0;
  WNDPROC pfnFramePrevProc = 0;
  HBRUSH hbrFrame = 0;  // hbrBlack once start-up has it
  HRGN hrgnFrameHole = 0;
  // The target's rectangle the frame was last placed around. The system or
  // a window manager may keep the frame elsewhere (one around a maximised
  // window fitted to the screen), so the frame follows changes of this,
  // not its own rectangle.
  RECT rcFramed = {0, 0, 0, 0};

  // Target
  HWND hwndTarget = 0;
  HDC hdcTargetWindow = 0;
  HDC hdcTargetClient = 0;
  DWORD styleTarget = 0;
  DWORD exStyleTarget = 0;
  DWORD classStyleTarget = 0;
  HRGN hrgnTargetScratch = 0;

  // Probe
  POINT ptCursor = {0, 0};
  COLORREF crScreen = 0;
  COLORREF crCaptureBlt = 0;
  COLORREF crTargetDc = 0;
  DWORD zRank = 0;
  DWORD zCount = 0;
  DWORD lastResult = 0;
  // ERROR_ACCESS_DENIED where the system refused the last action, and the
  // system's words for it, read once when it was refused
  DWORD lastRefusal = 0;
  char refusalWords[TEXT_SIZE] = {};
  char reportPrev[REPORT_SIZE] = {};
  // A tick waits on the target, and meanwhile the panel's thread handles
  // messages sent to it from elsewhere: a timer message then must not start
  // a second tick, nor a close request free what the tick is using.
  DWORD ticking = 0;
  DWORD closePending = 0;  // shut down as soon as the running tick ends

  // Capture
  HDC hdcCapture = 0;
  HBITMAP hbmCapture = 0;
  HBITMAP hbmCapturePrev = 0;
  LONG cxCapture = 0;
  LONG cyCapture = 0;
  // A capture waits on the target while it draws, and meanwhile the
  // panel's thread handles messages sent to it: the panel's own repaint
  // when it prints itself, a command from elsewhere. None may start a
  // second capture, which would drop the buffer being drawn into.
  DWORD capturing = 0;
  POINT ptPicture = {330, 10};  // at 96 dpi; start-up places it right of the controls
  DWORD dragging = 0;
  POINT ptDragLast = {0, 0};

  // Layering
  DWORD alpha = 222;
  COLORREF crKey = 0x0000FFFF;  // yellow, the built-in background's last quarter
  DWORD layeredFlags = LWA_FLAG_ALPHA;
  LayeredMode layeredMode = 0;

  // Brushes
  HBRUSH hbrKey = 0;
  HBRUSH hbrBackground = 0;
  HBRUSH hbrClassBackground = 0;  // the dialog class's own, given back at shut-down
  // The dropped file the background shows ("" for the built-in picture),
  // and whether it tiles at its own size rather than fill the client area,
  // so that a change of scale can fit it again.
  WCHAR backgroundFile[TEXT_SIZE] = {};
  DWORD backgroundTiled = 0;
  HBRUSH hbrBlack = 0;
  HBRUSH hbrWhite = 0;

  // The controls' font, made by the panel when it lays itself out for a
  // new dpi; 0 while they have the dialog manager's own
  HFONT hfontDialog = 0;
};

extern PanelState gPanel;

// Where the atlas reads what the display showed: one interface, two
// sources. On Windows the screen DC, copied with CAPTUREBLT so that layered
// windows are in it; under Wine, whose screen DC misses what windows show
// through surfaces of their own, the X display itself, read by ImageMagick's
// import. The X display's reader and the Unix commands it runs stay in the
// one program because the same .exe runs on Windows and under Wine, and
// --display=x11 chooses the reader when it runs.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "atlas/cells.h"

struct DisplaySource {
  const char *name;  // as the atlas's files name it
  // The pixels of rc, which lies on the screen; false when it could not be read.
  bool (*read)(RECT rc, AtlasPicture *picture);
};

extern const DisplaySource kScreenDc;
extern const DisplaySource kXDisplay;

// The rectangle as the display shows it, kUnseen where it lies on no
// monitor: beyond the virtual screen, or in a gap that monitors of
// different sizes leave in it, which reads as black but shows nothing.
// Empty when the display could not be read.
AtlasPicture DisplayArea(const DisplaySource &source, RECT rc);

// DwmGetWindowAttribute's DWMWA_EXTENDED_FRAME_BOUNDS of the window, looked
// up at run time (there is no DWM before Vista): its result, E_NOTIMPL
// where the call is missing.
HRESULT ExtendedFrameBounds(HWND window, RECT *bounds);

// What the display shows of a top-level window as the window: its visible
// frame, which on Windows 10 and 11 lies inside its window rectangle by the
// invisible resize borders (the extended frame bounds). The window
// rectangle where the system gives no frame (no DWM, composition off, a
// child window) or one that does not lie inside the rectangle.
RECT VisibleFrame(HWND window, RECT windowRect);

// A RECT as the atlas's pure arithmetic takes it.
ScreenRect ScreenRectOf(RECT rc);

// A top-down DIB's description: rows from the top, of bitCount bits a pixel.
BITMAPINFO TopDownBitmapInfo(SIZE size, WORD bitCount);

// A bitmap's pixels, as the atlas keeps them; empty when they could not be read.
AtlasPicture PixelsOf(HBITMAP bitmap);

// Puts what this process has painted on the display before it returns, for
// windows whose pictures other processes read there. Wine hands a process's
// painting to the display only when the process next waits for messages: a
// wait that ends at once hands it over, and a read of the screen returns
// only once the display has taken it. On Windows, where a window's picture
// is in its own surface as soon as it is drawn, both cost next to nothing.
// Called at the end of a paint.
void ShowPaintingNow();

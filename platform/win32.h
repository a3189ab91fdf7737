// The Windows API as the program's glue uses it: the system headers, plus
// the few helpers that every subsystem shares. Only the glue includes this;
// the portable computations stay on core/win_types.h.
#pragma once

#include "core/win_types.h"

#include <commctrl.h>
#include <shellapi.h>

// Raster operation of a screen copy that includes layered windows.
#define SRCCOPY_CAPTUREBLT (SRCCOPY | CAPTUREBLT)

// Frame recalculation after a style change, without moving, sizing or
// re-ordering the window.
#define SWP_STYLE_CHANGED \
  (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_DEFERERASE)
#define SWP_STYLE_CHANGED_NOACTIVATE \
  (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED)

// PrintWindow exists from Windows XP on; it is looked up at every use so the
// program starts where it is missing. Returns 0 when user32 has none.
typedef BOOL(WINAPI *PrintWindowFn)(HWND, HDC, UINT);
PrintWindowFn LookUpPrintWindow();

// A window's own DPI space: the coordinates in which its device contexts
// (GetDC, GetWindowDC) are addressed, and in which its own thread sees it.
// A window that is not DPI aware draws at 96 dpi into a surface that the
// system stretches to its monitor's scale, so on a scaled display its space
// is smaller than the physical one the panel sees. The calling thread enters
// that space for the calls that take or give coordinates of such a DC, and
// leaves it straight after, so that nothing else it does sees them. Where
// the thread cannot enter it (before Windows 10 1607, which has no
// per-thread DPI contexts, or where the system refuses the window's
// context), the thread stays as it is and 0 is returned.
DPI_AWARENESS_CONTEXT EnterDpiSpaceOf(HWND window);
void LeaveDpiSpace(DPI_AWARENESS_CONTEXT previous);
// A window's rectangle in the DPI space of window space (its own, or its
// top-level window's); all zeros when it has none. Where the thread cannot
// enter that space, the physical rectangle is mapped into it through its
// corners, as the older systems' calls map a point of a window.
RECT WindowRectInSpaceOf(HWND window, HWND space);
RECT WindowRectInOwnSpace(HWND window);
// The dpi a window is shown at: its own, which follows its monitor, from
// Windows 10 1607 on; before, the system's, read from a DC of the window.
UINT DpiOfWindow(HWND window, HDC dc);

// A window handle as the report shows it: handles fit in 32 bits also in
// 64-bit processes.
inline DWORD HandleValue(HWND hwnd) { return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(hwnd)); }

// A memory DC with a bitmap compatible with reference selected into it.
struct MemoryBitmap {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
};
MemoryBitmap CreateMemoryBitmap(HDC reference, int width, int height);
// Puts the previous bitmap back, then deletes the DC and the bitmap.
void DeleteMemoryBitmap(MemoryBitmap &memory);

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

// A function of user32 looked up by name; 0 where this system has none.
FARPROC User32Proc(const char *name);

// PrintWindow exists from Windows XP on; it is looked up at every use so the
// program starts where it is missing. Returns 0 when user32 has none.
typedef BOOL(WINAPI *PrintWindowFn)(HWND, HDC, UINT);
PrintWindowFn LookUpPrintWindow();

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

// Copies a part of a picture into another DC at that DC's size: as it is
// where the sizes agree, otherwise stretched as the system stretches a
// window's surface between two DPI spaces.
void CopyAtSize(HDC to, SIZE toSize, HDC from, POINT at, SIZE fromSize);

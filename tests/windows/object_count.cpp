/*
 * Counts this process's GDI and USER objects for the leak tests. Each counter first asks
 * GetGuiResources and walks handle values itself only when that answers 0. The GDI walk asks
 * GetObjectType about every index from 1 to 0xFFFF and, where WineDiffers reports
 * kWindowSystemGdiObjects, skips the kinds the window system keeps. The USER walk adds enumerated
 * windows of this process to menus found by probing even handle values.
 */
#include "tests/windows/object_count.h"

#include "tests/windows/harness.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// What Wine 10's window system keeps of its own in the process's table.
bool WindowSystemObject(HGDIOBJ object, DWORD type) {
  if (type == OBJ_REGION || type == OBJ_FONT) return true;
  if (type != OBJ_BITMAP) return false;
  DIBSECTION dib;
  int size = GetObjectA(object, sizeof dib, &dib);
  // A full DIBSECTION size from GetObjectA marks a DIB section; any other bitmap is left out of
  // the count only when it is 1 bit deep.
  return size == sizeof dib || dib.dsBm.bmBitsPixel == 1;
}

}  // namespace

unsigned CountGdiObjects() {
  DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  // Any nonzero answer is final; only a zero falls through to the walk.
  if (counted) return counted;
  bool windowSystemKeepsOwn = WineDiffers(kWindowSystemGdiObjects);
  unsigned live = 0;
  // Each index is tried as a bare handle value, and a zero type means no live object at that
  // index.
  for (UINT_PTR index = 1; index < 0x10000; ++index) {
    HGDIOBJ object = reinterpret_cast<HGDIOBJ>(index);
    DWORD type = GetObjectType(object);
    if (type && !(windowSystemKeepsOwn && WindowSystemObject(object, type))) ++live;
  }
  return live;
}

namespace {

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // Only windows of this process are counted; TRUE keeps the enumeration going over every window.
  if (pid == GetCurrentProcessId()) ++*reinterpret_cast<unsigned *>(count);
  return TRUE;
}

BOOL CALLBACK CountOwnTree(HWND top, LPARAM count) {
  CountOwnWindow(top, count);
  EnumChildWindows(top, CountOwnWindow, count);
  return TRUE;
}

// Every window of this process: top-level ones with their descendants, and
// the message-only ones.
unsigned CountOwnWindows() {
  unsigned count = 0;
  EnumWindows(CountOwnTree, reinterpret_cast<LPARAM>(&count));
  // EnumWindows does not reach message-only windows, so they are walked one by one under
  // HWND_MESSAGE, each search starting after the previous window.
  for (HWND w = FindWindowExA(HWND_MESSAGE, 0, 0, 0); w; w = FindWindowExA(HWND_MESSAGE, w, 0, 0))
    CountOwnWindow(w, reinterpret_cast<LPARAM>(&count));
  return count;
}

}  // namespace

unsigned CountUserObjects() {
  DWORD counted = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (counted) return counted;
  const UINT_PTR kFirstUserHandle = 0x20, kLastUserHandle = 0xFFEF;
  unsigned menus = 0;
  // Only even values from 0x20 to 0xFFEF are probed.
  for (UINT_PTR value = kFirstUserHandle; value <= kLastUserHandle; value += 2)
    if (IsMenu(reinterpret_cast<HMENU>(value))) ++menus;
  return CountOwnWindows() + menus;
}

Counts Count() {
  Pump(300);
  return Counts{CountGdiObjects(), CountUserObjects()};
}

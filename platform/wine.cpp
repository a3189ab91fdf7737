#include "platform/wine.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The flag Wine 9 and later give a desktop made as a virtual desktop, where
// Wine itself looks for it (DF_WINE_VIRTUAL_DESKTOP).
const DWORD kWineVirtualDesktopFlag = 0x80000000;

bool DesktopFlaggedVirtual() {
  USEROBJECTFLAGS flags = {};
  DWORD size = 0;
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  return GetUserObjectInformationW(desktop, UOI_FLAGS, &flags, sizeof flags, &size) &&
         (flags.dwFlags & kWineVirtualDesktopFlag);
}

}  // namespace

// Wine's ntdll alone exports wine_get_version. Wine 8 flags no desktop; its
// X11 driver keeps an X window of the desktop window's own only for a
// virtual desktop, and names it in this property; in the default mode the
// desktop is the X screen's root, and the property is not set.
bool InWineVirtualDesktop() {
  if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")) return false;
  return DesktopFlaggedVirtual() || GetPropW(GetDesktopWindow(), L"__wine_x11_whole_window") != 0;
}

#include "borrow/system.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdlib.h>

std::string WineVersion() {
  typedef const char *(CDECL * VersionOf)(void);
  FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version");
  VersionOf version = reinterpret_cast<VersionOf>(reinterpret_cast<void (*)()>(found));
  return version ? version() : "";
}

int WineMajorVersion() { return atoi(WineVersion().c_str()); }

bool RunningOnWine() { return WineMajorVersion() != 0; }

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

bool InWineVirtualDesktop() {
  if (!RunningOnWine()) return false;
  // Wine 8 flags no desktop; its X11 driver keeps an X window of the
  // desktop window's own only for a virtual desktop, and names it in this
  // property; in the default mode the desktop is the X screen's root, and
  // the property is not set.
  return DesktopFlaggedVirtual() || GetPropW(GetDesktopWindow(), L"__wine_x11_whole_window") != 0;
}

namespace {

// The version as ntdll tells it: GetVersionEx answers as the manifest's
// newest system.
OSVERSIONINFOW NtdllVersion() {
  typedef LONG(WINAPI * RtlVersion)(OSVERSIONINFOW *);
  OSVERSIONINFOW v = {};
  v.dwOSVersionInfoSize = sizeof v;
  RtlVersion rtl = reinterpret_cast<RtlVersion>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
  if (rtl) rtl(&v);
  return v;
}

}  // namespace

std::string WindowsVersion() {
  OSVERSIONINFOW v = NtdllVersion();
  return "Windows " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) + "." +
         std::to_string(v.dwBuildNumber);
}

unsigned long WindowsBuild() { return NtdllVersion().dwBuildNumber; }

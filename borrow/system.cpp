/*
 * Tells Wine from Windows by whether ntdll exports wine_get_version, and reads the Windows version
 * through RtlGetVersion; both are looked up at run time, so neither needs to be present for the
 * program to load.
 */
#include "borrow/system.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdlib.h>

std::string WineVersion() {
  typedef const char *(CDECL * VersionOf)(void);
  FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version");
  VersionOf version = reinterpret_cast<VersionOf>(reinterpret_cast<void (*)()>(found));
  // Where the export is missing, the null pointer gives "", so WineMajorVersion is 0 and
  // RunningOnWine is false.
  return version ? version() : "";
}

// atoi reads only the leading digits: "10.0" gives 10.
int WineMajorVersion() { return atoi(WineVersion().c_str()); }

bool RunningOnWine() { return WineMajorVersion() != 0; }

namespace {

// The version as ntdll tells it: GetVersionEx answers as the manifest's
// newest system.
OSVERSIONINFOW NtdllVersion() {
  typedef LONG(WINAPI * RtlVersion)(OSVERSIONINFOW *);
  OSVERSIONINFOW v = {};
  v.dwOSVersionInfoSize = sizeof v;
  RtlVersion rtl = reinterpret_cast<RtlVersion>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
  // Without RtlGetVersion the zeroed struct stands, giving "Windows 0.0.0" and build 0.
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

// The system's DwmGetWindowAttribute, in a file of its own so that a test's
// build of the panel can link a stand-in in its place.
#include "platform/dwm.h"

// dwmapi.dll is loaded from the system's folder only, so that a file of that
// name beside the program or in the current folder is never loaded in its
// place. LoadLibraryEx understands LOAD_LIBRARY_SEARCH_SYSTEM32 where
// kernel32 has AddDllDirectory (LoadLibraryEx's page: every Windows from 8
// on, Vista and 7 with KB2533623); elsewhere nothing is loaded, and nothing
// is lost, since windows are cloaked from Windows 8 on. The DLL stays loaded
// for the program's life, as user32 does.
DwmGetWindowAttributeFn LookUpDwmGetWindowAttribute() {
  if (!GetProcAddress(GetModuleHandleA("kernel32"), "AddDllDirectory")) return 0;
  HMODULE dwmapi = LoadLibraryExW(L"dwmapi.dll", 0, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!dwmapi) return 0;
  return reinterpret_cast<DwmGetWindowAttributeFn>(
      reinterpret_cast<void *>(GetProcAddress(dwmapi, "DwmGetWindowAttribute")));
}

// DwmGetWindowAttribute made to order for the test's build of the panel,
// linked in place of platform/dwm_lookup.cpp: the panel's own IsCloaked and
// descent then run as on a Windows desktop where the shell cloaks a window.
// It answers as the system does where it has the attribute: S_OK and the
// reason for the cloak, 0 for an uncloaked window, E_HANDLE for a handle
// that names no window.
#include "platform/dwm.h"

#include <dwmapi.h>

#include "tests/windows/dwm_stand_in.h"

namespace {

HRESULT WINAPI CloakedByProperty(HWND window, DWORD attribute, PVOID value, DWORD size) {
  if (attribute != DWMWA_CLOAKED || size != sizeof(DWORD)) return E_INVALIDARG;
  if (!IsWindow(window)) return E_HANDLE;
  *static_cast<DWORD *>(value) = GetPropA(window, kCloakedByShellProperty) ? DWM_CLOAKED_SHELL : 0;
  return S_OK;
}

}  // namespace

DwmGetWindowAttributeFn LookUpDwmGetWindowAttribute() { return CloakedByProperty; }

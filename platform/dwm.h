// The desktop window manager's answers, which exist from Windows Vista on
// and are looked up at run time: a window that DWM cloaks is composed but
// not shown (Windows 8 on: another virtual desktop, a suspended app's
// frame), though IsWindowVisible and every other call see it as shown.
#pragma once

#include "platform/win32.h"

typedef HRESULT(WINAPI *DwmGetWindowAttributeFn)(HWND, DWORD, PVOID, DWORD);

// DwmGetWindowAttribute of the system's own dwmapi.dll; 0 where it cannot
// be loaded safely, which leaves every window uncloaked.
DwmGetWindowAttributeFn LookUpDwmGetWindowAttribute();

// Whether DWM cloaks the window: its DWMWA_CLOAKED is asked for and given,
// and is not 0. A system without the call or the attribute (XP to 7, Wine,
// which answers E_NOTIMPL) cloaks nothing.
bool IsCloaked(HWND window);

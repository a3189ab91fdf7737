// The control panel: process entry, start-up and shut-down, the dialog
// procedure, the background loader and the About box.
#pragma once

#include "platform/win32.h"

// Runs the panel until it is closed; returns the dialog's result (0).
INT_PTR RunPanel(HINSTANCE instance);
INT_PTR CALLBACK ControlPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PanelStartUp(HWND hwnd);
void PanelShutDown(HWND hwnd);
HBRUSH LoadBackground(HWND window, HINSTANCE module, LPCSTR name, UINT loadFlags, BOOL fit);
void ShowAbout();
// Called after every tick: places the panel on top again when the visible
// top-level windows changed, where it is first in the z-order.
void KeepPanelOnTop();

extern const char kAboutText[];

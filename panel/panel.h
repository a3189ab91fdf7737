// The control panel as the program runs it: the modal dialog and its
// procedure.
#pragma once

#include "platform/win32.h"

// Runs the panel until it is closed; returns the dialog's result (0).
INT_PTR RunPanel(HINSTANCE instance);
INT_PTR CALLBACK ControlPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

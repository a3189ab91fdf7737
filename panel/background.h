// The panel's background picture: the built-in bitmap, or a bitmap file
// dropped on the panel.
#pragma once

#include "platform/win32.h"

// Loads a bitmap as a pattern brush and makes it the dialog class's
// background: stretched to the window's client area when fit is set, else
// at its own size. Returns the brush, which the caller deletes when it
// replaces it; 0, and nothing changed, where the bitmap cannot be loaded.
HBRUSH LoadBackground(HWND window, HINSTANCE module, LPCSTR name, UINT loadFlags, BOOL fit);
void DropBackground(HDROP drop);
void RefitBackground();
// After a change of scale, once the panel has its new client size.
void FitBackgroundAgain();

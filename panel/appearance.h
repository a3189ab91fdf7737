// The panel's own appearance: background picture, colours and frame chrome.
#pragma once

#include "platform/win32.h"

void DropBackground(HDROP drop);
void RefitBackground();
bool IsColouredControl(HWND control);
HBRUSH ColorEdit(HDC dc);
HBRUSH ColorStatic(HDC dc, HWND control);
void MaximiseRestore();
void ToggleHelpButtonOfPanel();
void ToggleResizingOfPanel();
void FocusTrackbar();

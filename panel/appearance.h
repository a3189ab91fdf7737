// The panel's own look and frame: the colours of its report and colour
// controls, the caption double click, the caption-button right clicks, and
// the keyboard focus on the trackbar.
#pragma once

#include "platform/win32.h"

bool IsColouredControl(HWND control);
HBRUSH ColorEdit(HDC dc);
HBRUSH ColorStatic(HDC dc, HWND control);
void MaximiseRestore();
void ToggleHelpButtonOfPanel();
void ToggleResizingOfPanel();
void FocusTrackbar();

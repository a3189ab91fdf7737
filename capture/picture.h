// The picture view: the last capture drawn in the panel, placed for the
// panel's scale, panned by dragging and hidden with a right click.
#pragma once

#include "platform/win32.h"

// Sets the picture's start right of the controls as they are laid out now,
// for the dpi the panel is laid out at.
void PlacePicture(HWND panel, UINT dpi);
// Draws the picture into a DC of the panel's client area.
void DrawPicture(HDC dc);
// A fresh capture drawn at once, and again by the repaint it asks for.
void ShowPicture();
void PanStart(LPARAM lParam);
void PanStep(LPARAM lParam);
void PanEnd();
void HidePicture();

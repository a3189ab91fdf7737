// The picture view: the last capture drawn in the panel, placed for the
// panel's scale, panned by dragging and hidden with a right click.
#pragma once

#include "platform/win32.h"

// Sets the picture's start for the scale the panel was laid out at; needs
// the panel's client DC.
void PlacePicture(HWND panel);
// Draws the picture into a DC of the panel's client area.
void DrawPicture(HDC dc);
// A fresh capture drawn at once, and again by the repaint it asks for.
void ShowPicture();
void PanStart(LPARAM lParam);
void PanStep(LPARAM lParam);
void PanEnd();
void HidePicture();

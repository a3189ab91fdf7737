// The captured picture's offset in the panel's client area: where it starts
// at the panel's scale, the mouse position of a panel mouse message, and the
// offset after one drag step.
#pragma once

#include "core/win_types.h"

// Where the picture starts: right of the controls, whatever layout they
// have (the dialog manager's, at the font's base units, or the panel's own
// after a change of scale), by a margin that grows with the dpi, and as far
// down as the top margin at that dpi. At 96 dpi, with the template font's
// base units on Windows (6 x 13), the controls end at 311 and the picture
// starts at 330,10.
POINT PictureStart(LONG controlsRight, LONG dpi);

// The client coordinates of a mouse message: the low and high 16 bits of
// lParam, taken as unsigned.
POINT MousePosition(LPARAM lParam);

// The picture moves by exactly the mouse displacement since the last step.
POINT PanPicture(POINT picture, POINT last, POINT mouse);

// The captured picture's offset in the panel's client area: where it starts
// at the panel's scale, the mouse position of a panel mouse message, and the
// offset after one drag step.
#pragma once

#include "core/win_types.h"

// Where the picture starts. At 96 dpi: 330,10, to the right of the
// controls. At any other dpi the dialog manager has laid the controls out
// anew in the dialog font's metrics at that dpi (its base units, the pixels
// of 4 x 8 dialog units); the picture then starts at the dialog-unit point
// that is 330,10 with that font's base units at 96 dpi on Windows (6 x 13):
// 220,6, thirteen units right of the rightmost control's edge (207), taken
// through the same conversion, so it stays right of the controls whatever
// the font makes of the scale.
POINT PictureStart(LONG dpi, LONG baseUnitX, LONG baseUnitY);

// The client coordinates of a mouse message: the low and high 16 bits of
// lParam, taken as unsigned.
POINT MousePosition(LPARAM lParam);

// The picture moves by exactly the mouse displacement since the last step.
POINT PanPicture(POINT picture, POINT last, POINT mouse);

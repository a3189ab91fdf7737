// Panning the captured picture: the mouse position of a panel mouse message
// and the picture offset after one drag step.
#pragma once

#include "core/win_types.h"

// The client coordinates of a mouse message: the low and high 16 bits of
// lParam, taken as unsigned.
POINT MousePosition(LPARAM lParam);

// The picture moves by exactly the mouse displacement since the last step.
POINT PanPicture(POINT picture, POINT last, POINT mouse);

// The desktop's wallpaper painted into the target, on the screen.
#pragma once

#include "platform/win32.h"

// IDC_PAINTDESKTOP_NC paints the whole window, frame included, through its
// window DC; IDC_PAINTDESKTOP_C its client area through its client DC.
void PaintDesktopInto(UINT id);

// The search for the target: the deepest window under a point of the screen.
#pragma once

#include "platform/win32.h"

HWND FindDeepestWindow(POINT ptScreen);

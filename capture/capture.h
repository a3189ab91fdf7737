// Copying the target's image by one of the capture methods, into the
// capture buffer, the panel and the clipboard.
#pragma once

#include "platform/win32.h"

void CaptureTarget(UINT method);
void AlphaPrintCapture();
void PaintDesktopInto(UINT id);
void DropCapture();

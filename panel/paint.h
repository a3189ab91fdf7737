// The panel's paint: the captured picture, or the panel's own layered
// picture projected anew where the panel projects itself.
#pragma once

#include "platform/win32.h"

// handedDc is the DC of a print request, 0 for a paint cycle of the panel's
// own.
void PaintPanel(HDC handedDc);

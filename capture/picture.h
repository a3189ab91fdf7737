// The picture view: the last capture drawn in the panel, panned by dragging
// and hidden with a right click.
#pragma once

#include "platform/win32.h"

void PaintPanel(HDC handedDc);
void PanStart(LPARAM lParam);
void PanStep(LPARAM lParam);
void PanEnd();
void HidePicture();

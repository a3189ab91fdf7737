// A changed report published: its text in the panel, the ring moved around
// the target and the three colour swatches painted.
#pragma once

#include "platform/win32.h"

// rcWindow is the target's rectangle as the panel sees it.
void PublishReport(const char *text, const RECT &rcWindow);

// The panel's frame changes on right clicks of its caption buttons, as
// transforms of its style words.
#pragma once

#include "core/win_types.h"

struct ChromeStyles {
  DWORD style;
  DWORD exStyle;
};

// Right click on the close button: switching the context-help button on
// takes the minimise and maximise boxes away; switching it off gives back
// both boxes to a resizable panel, only the minimise box to a fixed one.
ChromeStyles WithHelpButtonToggled(ChromeStyles styles);

// Right click on the maximise button: the resizing frame and the maximise
// box go and come back together.
DWORD WithResizingToggled(DWORD style);

// The eight style bits that the panel's check boxes mirror and flip, and the
// caption toggle of the system menu.
#pragma once

#include "core/win_types.h"

enum class StyleWord : unsigned char { Extended, Class, Window };

struct StyleBit {
  UINT control;  // the check box
  StyleWord word;
  DWORD bit;
  UINT menuMirror;  // the system-menu item carrying the same mark, 0 if none
};

enum { STYLE_BIT_COUNT = 8 };

// In control order, IDC_WS_EX_LAYERED .. IDC_WS_VISIBLE.
extern const StyleBit kStyleBits[STYLE_BIT_COUNT];

// The row of a check box, or 0 when the control has none.
const StyleBit *FindStyleBit(UINT control);

// The word after a click left the check box checked or unchecked.
DWORD ApplyCheck(DWORD word, DWORD bit, bool checked);

// The caption toggle: the menu mark records the last toggle. A checked mark
// removes the caption and unchecks; an unchecked one adds it and checks;
// any other menu state changes nothing.
struct CaptionToggle {
  DWORD style;
  UINT menuState;
};
CaptionToggle WithCaptionToggled(UINT menuState, DWORD style);

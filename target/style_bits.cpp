/*
 * Holds the table that ties each style check box to its style word, its bit and its mirrored
 * system-menu item. Beside it are pure helpers that find a row, set or clear a bit, and flip the
 * caption.
 */
#include "target/style_bits.h"

#include "core/ids.h"

const StyleBit kStyleBits[STYLE_BIT_COUNT] = {
    {IDC_WS_EX_LAYERED, StyleWord::Extended, WS_EX_LAYERED, IDM_WS_EX_LAYERED},
    {IDC_WS_EX_TRANSPARENT, StyleWord::Extended, WS_EX_TRANSPARENT, IDM_WS_EX_TRANSPARENT},
    {IDC_WS_EX_COMPOSITED, StyleWord::Extended, WS_EX_COMPOSITED, IDM_WS_EX_COMPOSITED},
    {IDC_WS_EX_NOACTIVATE, StyleWord::Extended, WS_EX_NOACTIVATE, 0},
    {IDC_CS_CLASSDC, StyleWord::Class, CS_CLASSDC, 0},
    {IDC_CS_OWNDC, StyleWord::Class, CS_OWNDC, 0},
    {IDC_CS_PARENTDC, StyleWord::Class, CS_PARENTDC, 0},
    {IDC_WS_VISIBLE, StyleWord::Window, WS_VISIBLE, 0},
};

// Searches the eight rows in order. A control with no row gives 0, and StyleToggle sends such a
// control to the colour-key handling.
const StyleBit *FindStyleBit(UINT control) {
  for (const StyleBit &row : kStyleBits)
    if (row.control == control) return &row;
  return 0;
}

DWORD ApplyCheck(DWORD word, DWORD bit, bool checked) {
  return checked ? (word | bit) : (word & ~bit);
}

// MF_CHECKED with WS_CAPTION|WS_VISIBLE gives WS_VISIBLE and MF_UNCHECKED. A state that carries
// other flags besides the mark equals neither value and is left unchanged.
CaptionToggle WithCaptionToggled(UINT menuState, DWORD style) {
  CaptionToggle result = {style, menuState};
  if (menuState == MF_CHECKED) {
    result.style = style & ~static_cast<DWORD>(WS_CAPTION);
    result.menuState = MF_UNCHECKED;
  } else if (menuState == MF_UNCHECKED) {
    result.style = style | WS_CAPTION;
    result.menuState = MF_CHECKED;
  }
  return result;
}

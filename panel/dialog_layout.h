// The panel's dialog template read as the dialog manager reads it, and its
// controls laid out for any dpi from it. Windows 10 1703 on lays a dialog
// out anew for a monitor of another scale itself (per-monitor V2); before,
// a per-monitor aware dialog keeps the layout it was made with, and the
// panel lays itself out with these.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/win_types.h"

// A rectangle in dialog units as a template gives it: its corner and size.
struct DialogUnits {
  LONG x, y, cx, cy;
};

struct TemplateControl {
  UINT id;
  DialogUnits units;
};

const int kTemplateControlsMax = 40;
const int kTemplateFaceMax = 32;

// What the panel needs of an extended dialog template (DLGTEMPLATEEX): its
// size, its font and its controls' places.
struct DialogTemplate {
  LONG cx, cy;  // the client area's size, in dialog units
  LONG pointSize;
  LONG weight;
  bool italic;
  uint8_t charset;
  uint16_t face[kTemplateFaceMax];  // UTF-16, ended by 0
  int controlCount;
  TemplateControl controls[kTemplateControlsMax];
};

// Reads an extended template with a font (DS_SETFONT); false for anything
// else, for a template that ends early, or one with more controls than
// kTemplateControlsMax.
bool ReadDialogTemplate(const uint8_t *bytes, size_t size, DialogTemplate *read);

// A control's rectangle in client pixels for the dialog font's base units
// (the pixels of 4 x 8 dialog units), as the dialog manager converts it:
// the corner and the size each on its own, rounded (MulDiv).
RECT ControlRectAt(const DialogUnits &units, POINT baseUnits);

// The window rectangle for a new dpi: the one the system suggests, made
// larger where its client area, of the window's present frame, would not
// hold the dialog's own size at the new base units, which the controls
// were laid out to fit. The font's metrics do not grow in step with the
// dpi, so a rectangle scaled from the old one may fall short of them.
RECT WindowRectToHold(const RECT &suggested, SIZE frame, const DialogTemplate &dialog,
                      POINT baseUnits);

// The dialog font's height for a dpi: its points at that many pixels per
// inch, as a character height (negative, as CreateFont takes it).
LONG DialogFontHeight(LONG pointSize, LONG dpi);

// The dialog font's base units from its measures, as the dialog manager
// takes them: the average width of the 52 letters A-Z and a-z, from the
// width of all of them written out, and the font's height (tmHeight).
POINT DialogBaseUnits(LONG widthOfTheLetters, LONG textHeight);

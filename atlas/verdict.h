// How a captured picture compares with what the display showed in the
// target's rectangle just before the capture: the verdict of one cell of
// the capture atlas. Needs no window system, so it is unit-tested natively.
//
// Pixels are 0x00BBGGRR values, row by row. A display pixel of kUnseen lies
// off the screen: the display showed nothing there, so it is left out.
#pragma once

#include <stdint.h>

const uint32_t kUnseen = 0xFFFFFFFF;

struct PixelView {
  const uint32_t *pixels;
  int width;
  int height;
};

enum class Verdict {
  kSame,   // the picture the display showed
  kBlank,  // one colour (black, white or any other) where the display showed more
  kOther,  // other content: what the display showed over the window, or its
           // look without layering, or some of each
};

struct Judgement {
  Verdict verdict;
  int matchPercent;   // the share of the seen pixels the capture shows alike, rounded down
  uint32_t colour;    // a blank capture's one colour
};

// Two pixels are alike when no channel differs by more than this: what a
// change of colour depth on the way to the clipboard may round away.
const int kChannelTolerance = 8;
// At least this share alike, and the capture is the same picture.
const int kSamePercent = 95;
// At least this share of one colour, and the capture is blank.
const int kBlankPercent = 98;

// The capture against the display, both from the target's top-left corner.
// A seen pixel beyond the capture's edge counts as not alike.
Judgement Judge(PixelView capture, PixelView display);

const char *VerdictName(Verdict verdict);

// Where everything goes on the atlas's picture: a title, a header row of
// column titles, then a row per target whose first cell is what the
// display showed and the others the methods' captures, each picture shrunk
// to fit its box, framed in its verdict's colour, over its caption. Pure
// arithmetic and text, unit-tested natively.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "atlas/cells.h"

struct SheetRect {
  int left, top, right, bottom;
};

struct SheetSize {
  int width, height;
};

// The fixed measures, in pixels.
const int kSheetMargin = 10;
const int kSheetTitleHeight = 28;
const int kSheetHeaderHeight = 28;
const int kCellWidth = 184;
const int kPictureBoxWidth = 160;   // a picture is shrunk to fit this box,
const int kPictureBoxHeight = 120;  // never enlarged
const int kFrameWidth = 4;          // the verdict's frame around the box
const int kCaptionLineHeight = 14;
const int kCaptionLines = 3;
const int kCellHeight = kPictureBoxHeight + 2 * kFrameWidth + 8 + kCaptionLines * kCaptionLineHeight;

struct SheetLayout {
  int rows = 0, columns = 0;  // columns include the display's
  SheetSize Size() const;
  SheetRect Title() const;
  SheetRect Header(int column) const;
  SheetRect Cell(int row, int column) const;
  // The box a picture of that size fills in a cell, centred, aspect kept.
  SheetRect Picture(int row, int column, SheetSize picture) const;
  // The frame around the picture box: kFrameWidth outside the box.
  SheetRect Frame(int row, int column) const;
  SheetRect Caption(int row, int column) const;
};

// A picture's size shrunk to fit box, its aspect kept (rounded to nearest,
// at least 1 pixel each way); unchanged when it fits already. A picture
// without pixels (no width or no height) is 0x0.
SheetSize FitInside(SheetSize picture, SheetSize box);

// Where each row's cells start. The cells come target by target: a row per
// run of cells of one target.
std::vector<size_t> RowStarts(const std::vector<AtlasCell> &cells);

// The caption under what the display showed, from the row's first cell:
// the target's title split at ", ", then "(what the display showed)", or
// "(shown, visible frame 286x213)" where only the visible frame was
// compared (the rest is drawn as left out); at most kCaptionLines lines,
// the title's last parts kept together on its last line.
std::vector<std::string> DisplayCaption(const AtlasCell &cell);

// The caption under a method's capture, UTF-8: its verdict and match ("same
// 97%", "blank 0% (000000)", "no picture", "blocked; no picture"), its
// result and time ("rv 1 · 2.5 ms"), and its size against the target's;
// only "not measured" for a cell that was not.
std::vector<std::string> MethodCaption(const AtlasCell &cell);

// What a box without a picture says, in column (0: what the display showed,
// of the row's first cell): "not read" or "no picture", or for a cell not
// measured "not measured" in the display's box and why in the method's.
std::string AbsentText(const AtlasCell &cell, int column);

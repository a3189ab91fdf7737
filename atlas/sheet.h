// The atlas's picture, composed with GDI from the cells and their pictures
// and saved as PNG through the Windows Imaging Component, or as BMP where
// the system has no PNG encoder.
#pragma once

#include <string>
#include <vector>

#include "atlas/cells.h"

struct SheetInput {
  std::string title;                   // "Wine 10.0, 64-bit: what each capture method gives"
  std::vector<AtlasCell> cells;        // target by target, each target's methods in one order
  std::vector<AtlasPicture> displays;  // per target, in the cells' order; empty if not read or
                                       // not measured
  std::vector<AtlasPicture> captures;  // per cell; empty where there was no picture or no
                                       // measurement
};

// Writes stem + ".png", or stem + ".bmp" where no PNG encoder is found;
// returns the file written, "" when nothing could be written.
std::string SaveSheet(const SheetInput &input, const std::string &stem);

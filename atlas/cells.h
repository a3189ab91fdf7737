// What the atlas program measures and keeps: pictures as plain pixel
// arrays, and one record per cell (a capture method against a target).
// Needs no window system, so the table and the sheet's arithmetic built on
// it are unit-tested natively.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "atlas/verdict.h"

// 0x00BBGGRR pixels, row by row from the top; kUnseen where the display
// showed nothing (off the screen).
struct AtlasPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool empty() const { return pixels.empty(); }
  PixelView view() const { return PixelView{pixels.data(), width, height}; }
};

// One capture method against one target.
struct AtlasCell {
  std::string target, targetTitle;  // its name in file names, and in tables
  std::string method, methodTitle;
  std::string rv;                   // the result as the panel's report shows it
  double ms = 0;                    // the time the click took
  bool blocked = false;             // the click had not returned when the target's process was ended
  int targetWidth = 0, targetHeight = 0;  // the target's window rectangle
  int frameWidth = 0, frameHeight = 0;    // its visible frame, which alone is compared; 0x0 if not known
  bool present = false;             // the clipboard held a readable bitmap
  int width = 0, height = 0;        // and of this size
  bool displayRead = false;         // what the display showed could be read
  Judgement judgement = {Verdict::kOther, 0, 0};
  std::string notMeasured;          // "" when measured, else why not, in plain words
};

// The verdict's name, or "-" where there was no picture to judge.
const char *VerdictText(const AtlasCell &cell);

// "visible frame 286x213" where the cell was judged within a visible frame
// smaller than the window rectangle (the invisible resize borders of
// Windows 10 and 11 left out), else "".
std::string VisibleFrameText(const AtlasCell &cell);

// Why the cell was not measured, on one line (tabs and line ends become
// spaces); "" where it was measured.
std::string WhyNotMeasured(const AtlasCell &cell);

// A rectangle of the screen, in screen pixels, right and bottom exclusive.
struct ScreenRect {
  int left, top, right, bottom;
};

// Leaves out of picture, which shows the screen's rectangle area, every
// pixel that lies in none of the rectangles within: it becomes kUnseen, as
// where the display showed nothing.
void LeaveOutBeyond(AtlasPicture *picture, ScreenRect area, const std::vector<ScreenRect> &within);

// The system an atlas was made on, as it heads every file the atlas writes.
struct AtlasSystem {
  std::string name;     // "Wine 10.0", "Windows 10.0.22631"
  int bits = 0;         // the atlas program's own: 32 or 64
  std::string display;  // where what the display showed was read: "screen DC", "X display"
};

// "Wine 10.0, 64-bit": the first line of the figures, and the sheet's title.
std::string SystemLine(const AtlasSystem &system);

// The figures as every file of the atlas writes them.
std::string SizeText(int width, int height);  // "300x220"
std::string MillisecondsText(double ms);      // one decimal: "3000.7"
std::string ColourText(uint32_t colour);      // 0x00BBGGRR as "RRGGBB"

#include "atlas/sheet_layout.h"

#include <stdint.h>
#include <stdio.h>

namespace {

const int kFrameOuterWidth = kPictureBoxWidth + 2 * kFrameWidth;
const int kFrameOuterHeight = kPictureBoxHeight + 2 * kFrameWidth;
const int kCaptionGap = 4;    // between the frame and the caption
const int kCaptionInset = 2;  // keeps neighbouring captions apart
const int kRowsTop = kSheetMargin + kSheetTitleHeight + kSheetHeaderHeight;

SheetRect Inset(SheetRect r, int by) {
  return SheetRect{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// a * b / c rounded to nearest, for non-negative a, b and positive c.
int ScaleRounded(int a, int b, int c) {
  int64_t product = static_cast<int64_t>(a) * b;
  return static_cast<int>((2 * product + c) / (2 * c));
}

int AtLeastOne(int n) { return n < 1 ? 1 : n; }

std::string VerdictLine(const AtlasCell &cell) {
  std::string verdict = VerdictText(cell);
  if (verdict == "-") {
    if (cell.present) return "not judged: display not read";
    return cell.blocked ? "blocked; no picture" : "no picture";
  }
  std::string line = verdict + " " + std::to_string(cell.judgement.matchPercent) + "%";
  if (cell.judgement.verdict == Verdict::kBlank)
    line += " (" + ColourText(cell.judgement.colour) + ")";
  return line;
}

std::string TimingLine(const AtlasCell &cell) {
  return "rv " + cell.rv + " \xC2\xB7 " + MillisecondsText(cell.ms) + " ms";  // U+00B7, the middle dot
}

std::string SizeLine(const AtlasCell &cell) {
  std::string window = "window " + SizeText(cell.targetWidth, cell.targetHeight);
  return cell.present ? SizeText(cell.width, cell.height) + ", " + window : window;
}

}  // namespace

SheetSize SheetLayout::Size() const {
  return SheetSize{2 * kSheetMargin + columns * kCellWidth,
                   kRowsTop + rows * kCellHeight + kSheetMargin};
}

SheetRect SheetLayout::Title() const {
  return SheetRect{kSheetMargin, kSheetMargin, Size().width - kSheetMargin,
                   kSheetMargin + kSheetTitleHeight};
}

SheetRect SheetLayout::Header(int column) const {
  int left = kSheetMargin + column * kCellWidth;
  int top = kSheetMargin + kSheetTitleHeight;
  return SheetRect{left, top, left + kCellWidth, top + kSheetHeaderHeight};
}

SheetRect SheetLayout::Cell(int row, int column) const {
  int left = kSheetMargin + column * kCellWidth;
  int top = kRowsTop + row * kCellHeight;
  return SheetRect{left, top, left + kCellWidth, top + kCellHeight};
}

SheetRect SheetLayout::Frame(int row, int column) const {
  SheetRect cell = Cell(row, column);
  int left = cell.left + (kCellWidth - kFrameOuterWidth) / 2;
  return SheetRect{left, cell.top, left + kFrameOuterWidth, cell.top + kFrameOuterHeight};
}

SheetRect SheetLayout::Picture(int row, int column, SheetSize picture) const {
  SheetRect box = Inset(Frame(row, column), kFrameWidth);
  SheetSize shown = FitInside(picture, SheetSize{kPictureBoxWidth, kPictureBoxHeight});
  int left = box.left + (kPictureBoxWidth - shown.width) / 2;
  int top = box.top + (kPictureBoxHeight - shown.height) / 2;
  return SheetRect{left, top, left + shown.width, top + shown.height};
}

SheetRect SheetLayout::Caption(int row, int column) const {
  SheetRect cell = Cell(row, column);
  int top = Frame(row, column).bottom + kCaptionGap;
  return SheetRect{cell.left + kCaptionInset, top, cell.right - kCaptionInset,
                   top + kCaptionLines * kCaptionLineHeight};
}

SheetSize FitInside(SheetSize picture, SheetSize box) {
  if (picture.width <= 0 || picture.height <= 0) return SheetSize{0, 0};
  if (picture.width <= box.width && picture.height <= box.height) return picture;
  // Wider than the box's aspect: the width fills the box; else the height.
  if (static_cast<int64_t>(picture.width) * box.height >=
      static_cast<int64_t>(picture.height) * box.width)
    return SheetSize{box.width, AtLeastOne(ScaleRounded(picture.height, box.width, picture.width))};
  return SheetSize{AtLeastOne(ScaleRounded(picture.width, box.height, picture.height)), box.height};
}

std::vector<size_t> RowStarts(const std::vector<AtlasCell> &cells) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < cells.size(); ++i)
    if (i == 0 || cells[i].target != cells[i - 1].target) starts.push_back(i);
  return starts;
}

std::vector<std::string> DisplayCaption(const AtlasCell &cell) {
  const std::string &targetTitle = cell.targetTitle;
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    size_t comma = targetTitle.find(", ", from);
    // The last line the title may have keeps the rest of it whole.
    if (comma == std::string::npos || lines.size() + 2 == static_cast<size_t>(kCaptionLines)) {
      lines.push_back(targetTitle.substr(from));
      break;
    }
    lines.push_back(targetTitle.substr(from, comma - from));
    from = comma + 2;
  }
  std::string frame = VisibleFrameText(cell);
  lines.push_back(frame.empty() ? "(what the display showed)" : "(shown, " + frame + ")");
  return lines;
}

std::vector<std::string> MethodCaption(const AtlasCell &cell) {
  if (!cell.notMeasured.empty()) return {"not measured"};
  return {VerdictLine(cell), TimingLine(cell), SizeLine(cell)};
}

std::string AbsentText(const AtlasCell &cell, int column) {
  if (cell.notMeasured.empty()) return column == 0 ? "not read" : "no picture";
  return column == 0 ? "not measured" : WhyNotMeasured(cell);
}

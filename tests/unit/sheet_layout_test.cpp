// Where the atlas's picture puts its title, column titles, pictures, frames
// and captions, and what the captions say.
#include "atlas/sheet_layout.h"

#include <gtest/gtest.h>

bool operator==(SheetSize a, SheetSize b) { return a.width == b.width && a.height == b.height; }
std::ostream &operator<<(std::ostream &out, SheetSize s) {
  return out << s.width << "x" << s.height;
}
std::ostream &operator<<(std::ostream &out, SheetRect r) {
  return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

bool Inside(SheetRect inner, SheetRect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(SheetRect a, SheetRect b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct FitCase {
  const char *name;
  SheetSize picture, expected;
};

const FitCase kFitCases[] = {
    {"wide: the width fills the box", {640, 120}, {160, 30}},
    {"tall: the height fills the box", {100, 400}, {30, 120}},
    {"exactly the box", {160, 120}, {160, 120}},
    {"the box's aspect, larger", {320, 240}, {160, 120}},
    {"too tall only", {100, 200}, {60, 120}},
    {"rounded to nearest, not down", {640, 363}, {160, 91}},
    {"a window's size", {300, 220}, {160, 117}},
    {"tiny: never enlarged", {3, 2}, {3, 2}},
    {"one pixel", {1, 1}, {1, 1}},
    {"a line too thin to keep stays one pixel high", {10000, 1}, {160, 1}},
    {"a column too thin to keep stays one pixel wide", {1, 5000}, {1, 120}},
    {"no pixels", {0, 0}, {0, 0}},
    {"no width", {0, 50}, {0, 0}},
    {"no height", {50, 0}, {0, 0}},
    {"negative", {-5, 10}, {0, 0}},
};

TEST(FitInside, ShrinksToTheBoxKeepingTheAspect) {
  for (const FitCase &c : kFitCases)
    EXPECT_EQ(FitInside(c.picture, SheetSize{kPictureBoxWidth, kPictureBoxHeight}), c.expected)
        << c.name;
}

TEST(SheetLayout, NineTargetsBySixMethodsPlusTheDisplay) {
  SheetLayout layout{9, 7};
  // 10 margin, 7 cells of 184; 10 margin, 28 title, 28 header, 9 rows of 178, 10 margin.
  EXPECT_EQ(layout.Size(), (SheetSize{1308, 1678}));
}

TEST(SheetLayout, TitleAndHeadersLieAboveTheCellsWithinTheMargin) {
  SheetLayout layout{9, 7};
  SheetSize size = layout.Size();
  SheetRect inner = {kSheetMargin, kSheetMargin, size.width - kSheetMargin,
                     size.height - kSheetMargin};
  SheetRect title = layout.Title();
  EXPECT_TRUE(Inside(title, inner)) << title;
  EXPECT_EQ(title.right - title.left, size.width - 2 * kSheetMargin);
  for (int column = 0; column < layout.columns; ++column) {
    SheetRect header = layout.Header(column);
    SheetRect cell = layout.Cell(0, column);
    EXPECT_TRUE(Inside(header, inner)) << column << " " << header;
    EXPECT_FALSE(Overlap(header, title)) << column;
    EXPECT_LE(header.bottom, cell.top) << column;
    // A column's title stands over its cells.
    EXPECT_EQ(header.left, cell.left) << column;
    EXPECT_EQ(header.right, cell.right) << column;
    if (column > 0) {
      EXPECT_FALSE(Overlap(header, layout.Header(column - 1))) << column;
    }
  }
}

TEST(SheetLayout, CellsDoNotOverlapAndLieInsideTheMargin) {
  for (SheetLayout layout : {SheetLayout{9, 7}, SheetLayout{1, 1}, SheetLayout{2, 4}}) {
    SheetSize size = layout.Size();
    SheetRect inner = {kSheetMargin, kSheetMargin, size.width - kSheetMargin,
                       size.height - kSheetMargin};
    std::vector<SheetRect> cells;
    for (int row = 0; row < layout.rows; ++row)
      for (int column = 0; column < layout.columns; ++column) {
        SheetRect cell = layout.Cell(row, column);
        EXPECT_TRUE(Inside(cell, inner)) << row << "," << column << " " << cell;
        for (const SheetRect &other : cells)
          EXPECT_FALSE(Overlap(cell, other)) << row << "," << column << " " << cell << " " << other;
        cells.push_back(cell);
      }
    // The last cell reaches the bottom right margin: no row or column is lost.
    EXPECT_EQ(cells.back().right, inner.right);
    EXPECT_EQ(cells.back().bottom, inner.bottom);
  }
}

TEST(SheetLayout, FrameAndCaptionLieInsideTheirCellOneAboveTheOther) {
  SheetLayout layout{9, 7};
  for (int row = 0; row < layout.rows; ++row)
    for (int column = 0; column < layout.columns; ++column) {
      SheetRect cell = layout.Cell(row, column);
      SheetRect frame = layout.Frame(row, column);
      SheetRect caption = layout.Caption(row, column);
      EXPECT_TRUE(Inside(frame, cell)) << row << "," << column << " " << frame;
      EXPECT_TRUE(Inside(caption, cell)) << row << "," << column << " " << caption;
      EXPECT_LE(frame.bottom, caption.top) << row << "," << column;
      EXPECT_EQ(frame.right - frame.left, kPictureBoxWidth + 2 * kFrameWidth);
      EXPECT_EQ(frame.bottom - frame.top, kPictureBoxHeight + 2 * kFrameWidth);
      EXPECT_EQ(frame.left - cell.left, cell.right - frame.right) << "frame centred in its cell";
      EXPECT_GE(caption.bottom - caption.top, kCaptionLines * kCaptionLineHeight);
    }
}

TEST(SheetLayout, APictureIsCentredInsideTheBoxWithinItsFrame) {
  SheetLayout layout{9, 7};
  for (const FitCase &c : kFitCases)
    for (int row : {0, 8})
      for (int column : {0, 6}) {
        SheetRect frame = layout.Frame(row, column);
        SheetRect box = {frame.left + kFrameWidth, frame.top + kFrameWidth,
                         frame.right - kFrameWidth, frame.bottom - kFrameWidth};
        SheetRect picture = layout.Picture(row, column, c.picture);
        EXPECT_TRUE(Inside(picture, box)) << c.name << " " << picture << " in " << box;
        EXPECT_EQ((SheetSize{picture.right - picture.left, picture.bottom - picture.top}),
                  c.expected)
            << c.name;
        int leftGap = picture.left - box.left, rightGap = box.right - picture.right;
        int topGap = picture.top - box.top, bottomGap = box.bottom - picture.bottom;
        EXPECT_LE(abs(leftGap - rightGap), 1) << c.name;
        EXPECT_LE(abs(topGap - bottomGap), 1) << c.name;
      }
}

AtlasCell CellOf(const char *target) {
  AtlasCell cell;
  cell.target = target;
  return cell;
}

TEST(RowStarts, ARowPerRunOfOneTarget) {
  struct Case {
    std::vector<const char *> targets;
    std::vector<size_t> starts;
  } cases[] = {
      {{}, {}},
      {{"plain"}, {0}},
      {{"plain", "plain", "plain", "layered", "layered", "layered"}, {0, 3}},
      {{"plain", "plain", "layered", "plain"}, {0, 2, 3}},  // a target met again starts a row
  };
  for (const Case &c : cases) {
    std::vector<AtlasCell> cells;
    for (const char *target : c.targets) cells.push_back(CellOf(target));
    EXPECT_EQ(RowStarts(cells), c.starts) << c.targets.size() << " cells";
  }
}

TEST(DisplayCaption, TheTitleSplitAtCommasOverWhatItShows) {
  struct Case {
    const char *title;
    std::vector<std::string> lines;
  } cases[] = {
      {"Plain window", {"Plain window", "(what the display showed)"}},
      {"Layered, alpha 128", {"Layered", "alpha 128", "(what the display showed)"}},
      {"Layered, colour key, off screen",
       {"Layered", "colour key, off screen", "(what the display showed)"}},
      {"Plain,no space", {"Plain,no space", "(what the display showed)"}},
      {"", {"", "(what the display showed)"}},
  };
  for (const Case &c : cases) {
    AtlasCell cell;
    cell.targetTitle = c.title;
    EXPECT_EQ(DisplayCaption(cell), c.lines) << c.title;
    EXPECT_LE(DisplayCaption(cell).size(), static_cast<size_t>(kCaptionLines)) << c.title;
  }
}

// Where only the visible frame was compared, the last line gives its size;
// a frame as large as the window rectangle is not named.
TEST(DisplayCaption, NamesAVisibleFrameSmallerThanTheWindow) {
  AtlasCell cell;
  cell.targetTitle = "Layered, colour key, off screen";
  cell.targetWidth = cell.frameWidth = 300;
  cell.targetHeight = cell.frameHeight = 220;
  EXPECT_EQ(DisplayCaption(cell).back(), "(what the display showed)");
  cell.frameWidth = 286;
  cell.frameHeight = 213;
  const std::vector<std::string> expected = {"Layered", "colour key, off screen",
                                             "(shown, visible frame 286x213)"};
  EXPECT_EQ(DisplayCaption(cell), expected);
}

AtlasCell Captured(Verdict verdict, int percent, uint32_t colour) {
  AtlasCell cell;
  cell.rv = "1";
  cell.ms = 12.34;
  cell.targetWidth = 300;
  cell.targetHeight = 220;
  cell.present = true;
  cell.width = 300;
  cell.height = 220;
  cell.displayRead = true;
  cell.judgement = Judgement{verdict, percent, colour};
  return cell;
}

TEST(MethodCaption, VerdictTimeAndSize) {
  AtlasCell same = Captured(Verdict::kSame, 97, 0);
  AtlasCell blank = Captured(Verdict::kBlank, 0, 0x00336699);  // 0x00BBGGRR
  blank.rv = "0";
  blank.ms = 0.06;
  AtlasCell other = Captured(Verdict::kOther, 41, 0);
  other.width = 320;
  other.height = 240;
  AtlasCell none = Captured(Verdict::kOther, 0, 0);
  none.present = false;
  none.rv = "0 (error 5)";
  AtlasCell blocked = none;
  blocked.blocked = true;
  blocked.rv = "-";
  blocked.ms = 2000;
  AtlasCell unjudged = same;
  unjudged.displayRead = false;
  struct Case {
    const char *name;
    const AtlasCell &cell;
    std::vector<std::string> lines;
  } cases[] = {
      {"same", same, {"same 97%", "rv 1 \xC2\xB7 12.3 ms", "300x220, window 300x220"}},
      {"blank, its colour as RRGGBB",
       blank,
       {"blank 0% (996633)", "rv 0 \xC2\xB7 0.1 ms", "300x220, window 300x220"}},
      {"other, of another size",
       other,
       {"other 41%", "rv 1 \xC2\xB7 12.3 ms", "320x240, window 300x220"}},
      {"no picture",
       none,
       {"no picture", "rv 0 (error 5) \xC2\xB7 12.3 ms", "window 300x220"}},
      {"blocked",
       blocked,
       {"blocked; no picture", "rv - \xC2\xB7 2000.0 ms", "window 300x220"}},
      {"a picture with nothing to judge it by",
       unjudged,
       {"not judged: display not read", "rv 1 \xC2\xB7 12.3 ms", "300x220, window 300x220"}},
  };
  for (const Case &c : cases) EXPECT_EQ(MethodCaption(c.cell), c.lines) << c.name;
}

// A cell not measured says so under its box, and why in it; the display's
// box of its row says only that it was not measured.
TEST(MethodCaption, ACellNotMeasuredSaysWhyInItsBox) {
  AtlasCell measured = Captured(Verdict::kSame, 97, 0);
  measured.present = false;
  AtlasCell notMeasured = measured;
  notMeasured.notMeasured = "a window of another program (\"Calculator\")\ncovers it";
  EXPECT_EQ(MethodCaption(notMeasured), std::vector<std::string>{"not measured"});
  EXPECT_EQ(AbsentText(notMeasured, 2), "a window of another program (\"Calculator\") covers it");
  EXPECT_EQ(AbsentText(notMeasured, 0), "not measured");
  EXPECT_EQ(AbsentText(measured, 2), "no picture");
  EXPECT_EQ(AbsentText(measured, 0), "not read");
}

}  // namespace

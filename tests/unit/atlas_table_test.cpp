// The capture atlas's figures as text: the tab-separated table that the
// recorded atlases and their scripts read, and the Markdown page.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "atlas/table.h"

namespace {

const AtlasSystem kWine8 = {"Wine 8.0", 64, "X display"};

struct Cell {
  const char *target, *targetTitle, *method, *methodTitle, *rv;
  double ms;
  bool blocked, present, displayRead;
  Verdict verdict;
  int matchPercent;
  uint32_t colour;
};

AtlasCell Made(const Cell &c) {
  AtlasCell cell;
  cell.target = c.target;
  cell.targetTitle = c.targetTitle;
  cell.method = c.method;
  cell.methodTitle = c.methodTitle;
  cell.rv = c.rv;
  cell.ms = c.ms;
  cell.blocked = c.blocked;
  cell.targetWidth = 300;
  cell.targetHeight = 220;
  cell.present = c.present;
  cell.width = c.present ? 300 : 0;
  cell.height = c.present ? 220 : 0;
  cell.displayRead = c.displayRead;
  cell.judgement = Judgement{c.verdict, c.matchPercent, c.colour};
  return cell;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the text does not end its last line";
  return lines;
}

std::string ReadFile(const std::string &path) {
  std::string text;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  fclose(file);
  return text;
}

const std::string kRecordedWine8 = std::string(LUMIPANE_SOURCE_DIR) + "/docs/atlas/wine8.tsv";

struct LineCase {
  Cell cell;
  const char *line;
};

// Lines as docs/atlas/wine8.tsv holds them, and two the recorded atlases
// happen not to hold: a cell whose display was not read, and a blank of a
// colour whose channels differ.
const LineCase kLineCases[] = {
    {{"pattern", "top-level window", "bitblt", "BitBlt", "1", 13.1, false, true, true,
      Verdict::kSame, 100, 0},
     "pattern\ttop-level window\tbitblt\tBitBlt\t1\t13.1\t300x220\tsame\t100%\t-\t-"},
    {{"pattern", "top-level window", "wm-print", "WM_PRINT", "0", 6.0, false, true, true,
      Verdict::kBlank, 0, 0},
     "pattern\ttop-level window\twm-print\tWM_PRINT\t0\t6.0\t300x220\tblank\t0%\t000000\t-"},
    {{"colour-key", "SetLayeredWindowAttributes, colour key", "bitblt", "BitBlt", "1", 7.6, false,
      true, true, Verdict::kOther, 80, 0},
     "colour-key\tSetLayeredWindowAttributes, colour "
     "key\tbitblt\tBitBlt\t1\t7.6\t300x220\tother\t80%"
     "\t-\t-"},
    {{"hung", "another process, not answering", "alphaprintwindow", "AlphaPrintWindow", "1", 3003.2,
      true, false, true, Verdict::kOther, 0, 0},
     "hung\tanother process, not "
     "answering\talphaprintwindow\tAlphaPrintWindow\t1\t3003.2\t-\t-\t-\t-"
     "\tblocked"},
    {{"off-screen", "partly off the screen", "printwindow", "PrintWindow", "1", 7.24, false, true,
      false, Verdict::kSame, 100, 0},
     "off-screen\tpartly off the screen\tprintwindow\tPrintWindow\t1\t7.2\t300x220\t-\t-\t-"
     "\tdisplay not read"},
    {{"child", "child control", "printwindow", "PrintWindow", "1", 3.94, false, true, true,
      Verdict::kBlank, 1, 0x00A06030},
     "child\tchild control\tprintwindow\tPrintWindow\t1\t3.9\t300x220\tblank\t1%\t3060A0\t-"},
};

std::vector<AtlasCell> LineCaseCells() {
  std::vector<AtlasCell> cells;
  for (const LineCase &c : kLineCases) cells.push_back(Made(c.cell));
  return cells;
}

TEST(AtlasTsv, WritesTheRecordedFormat) {
  std::vector<std::string> lines = Lines(AtlasTsv(kWine8, LineCaseCells()));
  std::vector<std::string> recorded = Lines(ReadFile(kRecordedWine8));
  ASSERT_GE(recorded.size(), 2u) << kRecordedWine8;
  ASSERT_EQ(lines.size(), 2 + sizeof kLineCases / sizeof kLineCases[0]);
  EXPECT_EQ(lines[0], recorded[0]);
  EXPECT_EQ(lines[1], recorded[1]);
  for (size_t i = 0; i < sizeof kLineCases / sizeof kLineCases[0]; ++i)
    EXPECT_EQ(lines[2 + i], kLineCases[i].line);
}

TEST(AtlasTsv, ReadsBackWhatItWrote) {
  std::vector<AtlasCell> cells = LineCaseCells();
  std::string text = AtlasTsv(kWine8, cells);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // A line cut short and an empty line: neither is a cell.
  for (const std::string &written : {text, crlf + "pattern\ttop-level window\tbitblt\r\n\r\n"}) {
    std::vector<RecordedCell> read = ParseAtlasTsv(written);
    ASSERT_EQ(read.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(read[i].target, cells[i].target);
      EXPECT_EQ(read[i].method, cells[i].method);
      EXPECT_EQ(read[i].rv, cells[i].rv);
      EXPECT_EQ(read[i].verdict, VerdictText(cells[i]));
    }
  }
}

TEST(AtlasTsv, ReadsACellOfEightFieldsWithoutItsLineEnd) {
  std::vector<RecordedCell> read = ParseAtlasTsv(
      "# Windows 10.0.22631, 32-bit\r\n"
      "pattern\ttop-level window\tbitblt\tBitBlt\t1\t2.0\t300x220\tsame\r\n"
      "pattern\ttop-level window\twm-print\tWM_PRINT\t0\t6.0\t300x220\tblank\t0%\t000000\t-");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].verdict, "same");
  EXPECT_EQ(read[1].method, "wm-print");
  EXPECT_EQ(read[1].verdict, "blank");
}

TEST(AtlasTsv, ReadsTheRecordedAtlas) {
  std::vector<RecordedCell> read = ParseAtlasTsv(ReadFile(kRecordedWine8));
  ASSERT_EQ(read.size(), 54u) << kRecordedWine8;
  EXPECT_EQ(read.front().target, "pattern");
  EXPECT_EQ(read.front().method, "bitblt");
  EXPECT_EQ(read.front().verdict, "same");
  EXPECT_EQ(read.back().target, "notepad");
  EXPECT_EQ(read.back().method, "alphaprintwindow");
}

// Cells the Wine atlases cannot hold: judged within a visible frame smaller
// than the window rectangle, and not measured at all.
struct RemarkCase {
  const char *what;
  AtlasCell cell;
  const char *line, *markdown;
};

std::vector<RemarkCase> RemarkCases() {
  AtlasCell framed = Made({"pattern", "top-level window", "bitblt", "BitBlt", "1", 2.0, false, true,
                           true, Verdict::kSame, 99, 0});
  framed.frameWidth = 286;
  framed.frameHeight = 213;
  AtlasCell blocked = Made({"hung", "another process, not answering", "printwindow", "PrintWindow",
                            "-", 3003.2, true, false, true, Verdict::kOther, 0, 0});
  blocked.frameWidth = 286;
  blocked.frameHeight = 220;
  AtlasCell whole = framed;  // a frame as large as the rectangle is not named
  whole.frameWidth = 300;
  whole.frameHeight = 220;
  AtlasCell covered = Made({"alpha", "SetLayeredWindowAttributes, alpha 160", "bitblt", "BitBlt",
                            "", 0, false, false, false, Verdict::kOther, 0, 0});
  covered.notMeasured = "a window of another program (\"Calc | x\")\tcovers\r\nit";
  AtlasCell judgedAnyway = framed;  // what a not-measured cell holds else is not shown
  judgedAnyway.notMeasured = "its window did not show";
  return {
      {"judged within a smaller visible frame", framed,
       "pattern\ttop-level window\tbitblt\tBitBlt\t1\t2.0\t300x220\tsame\t99%\t-"
       "\tvisible frame 286x213",
       "**same** 99%<br>rv 1 · 300x220 · 2.0 ms<br>visible frame 286x213"},
      {"blocked, with a visible frame narrower only", blocked,
       "hung\tanother process, not answering\tprintwindow\tPrintWindow\t-\t3003.2\t-\t-\t-\t-"
       "\tblocked; visible frame 286x220",
       "blocked, no picture<br>rv - · 3003.2 ms<br>visible frame 286x220"},
      {"a visible frame as large as the rectangle", whole,
       "pattern\ttop-level window\tbitblt\tBitBlt\t1\t2.0\t300x220\tsame\t99%\t-\t-",
       "**same** 99%<br>rv 1 · 300x220 · 2.0 ms"},
      {"not measured, its why on one line", covered,
       "alpha\tSetLayeredWindowAttributes, alpha 160\tbitblt\tBitBlt\t-\t-\t-\t-\t-\t-"
       "\tnot measured: a window of another program (\"Calc | x\") covers  it",
       "not measured: a window of another program (\"Calc \\| x\") covers  it"},
      {"not measured, whatever else the cell holds", judgedAnyway,
       "pattern\ttop-level window\tbitblt\tBitBlt\t-\t-\t-\t-\t-\t-"
       "\tnot measured: its window did not show",
       "not measured: its window did not show"},
  };
}

// The cell of a page of one cell.
std::string MarkdownCell(const AtlasCell &cell) {
  std::vector<std::string> lines = Lines(AtlasMarkdown(kWine8, {cell}, "atlas.png"));
  const std::string row = "| " + cell.targetTitle + " | ";
  for (const std::string &line : lines)
    if (line.rfind(row, 0) == 0) return line.substr(row.size(), line.size() - row.size() - 2);
  return "";
}

TEST(AtlasTsv, NamesANarrowerVisibleFrameAndACellNotMeasured) {
  for (const RemarkCase &c : RemarkCases()) {
    std::vector<std::string> lines = Lines(AtlasTsv(kWine8, {c.cell}));
    ASSERT_EQ(lines.size(), 3u) << c.what;
    EXPECT_EQ(lines[2], c.line) << c.what;
    EXPECT_EQ(MarkdownCell(c.cell), c.markdown) << c.what;
    std::vector<RecordedCell> read = ParseAtlasTsv(lines[2]);
    ASSERT_EQ(read.size(), 1u) << c.what;
    EXPECT_EQ(read[0].verdict, VerdictText(c.cell)) << c.what;
    EXPECT_EQ(read[0].notMeasured.empty(), c.cell.notMeasured.empty()) << c.what;
  }
  std::vector<RecordedCell> read = ParseAtlasTsv(AtlasTsv(kWine8, {RemarkCases()[3].cell}));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].notMeasured, "a window of another program (\"Calc | x\") covers  it");
  EXPECT_EQ(read[0].rv, "-");
  EXPECT_EQ(read[0].verdict, "-");
}

TEST(AtlasMarkdown, HasARowPerTargetAndAColumnPerMethod) {
  const Cell kCells[] = {
      {"pattern", "top-level window", "bitblt", "BitBlt", "1", 13.1, false, true, true,
       Verdict::kSame, 100, 0},
      {"pattern", "top-level window", "wm-print", "WM_PRINT", "0", 6.0, false, true, true,
       Verdict::kBlank, 0, 0},
      // The next target's cells in another order: each goes to its method's column.
      {"piped", "a | b", "wm-print", "WM_PRINT", "1", 4.3, false, true, false, Verdict::kSame, 0,
       0},
      {"piped", "a | b", "bitblt", "BitBlt", "x|y", 7.1, false, true, true, Verdict::kOther, 50, 0},
      {"hung", "another process, not answering", "bitblt", "BitBlt", "1", 3003.2, true, false, true,
       Verdict::kOther, 0, 0},
      {"hung", "another process, not answering", "wm-print", "WM_PRINT", "0", 0.4, false, false,
       true, Verdict::kOther, 0, 0},
  };
  std::vector<AtlasCell> cells;
  for (const Cell &c : kCells) cells.push_back(Made(c));
  std::string page = AtlasMarkdown(kWine8, cells, "wine8.png");
  std::vector<std::string> lines = Lines(page);

  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "# The capture atlas: Wine 8.0, 64-bit");
  EXPECT_NE(page.find("read from the X display"), std::string::npos) << page;
  EXPECT_NE(page.find("\n![Wine 8.0, 64-bit](wine8.png)\n"), std::string::npos) << page;

  std::vector<std::string> rows;
  for (const std::string &line : lines)
    if (!line.empty() && line[0] == '|') rows.push_back(line);
  const std::vector<std::string> expected = {
      "| window | BitBlt | WM_PRINT |",
      "|---|---|---|",
      "| top-level window | **same** 100%<br>rv 1 · 300x220 · 13.1 ms"
      " | **blank** 0% (000000)<br>rv 0 · 300x220 · 6.0 ms |",
      "| a \\| b | **other** 50%<br>rv x\\|y · 300x220 · 7.1 ms"
      " | no picture<br>rv 1 · 300x220 · 4.3 ms |",
      "| another process, not answering | blocked, no picture<br>rv 1 · 3003.2 ms"
      " | no picture<br>rv 0 · 0.4 ms |",
  };
  EXPECT_EQ(rows, expected) << page;
}

}  // namespace

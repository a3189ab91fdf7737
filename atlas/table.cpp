#include "atlas/table.h"

#include <stdio.h>

#include "borrow/text.h"

namespace {

const char kColumnNames[] =
    "target\ttarget_title\tmethod\tmethod_title\trv\tms\tsize\tverdict\tmatch\tcolour\tnote";

// The note of a cell not measured begins so, and why follows.
const char kNotMeasuredNote[] = "not measured: ";

// A cell's figures as both the table and the page write them.
struct CellFigures {
  std::string ms, size, verdict, match, colour, note;
};

std::string MatchText(int percent) {
  char text[16];
  snprintf(text, sizeof text, "%d%%", percent);
  return text;
}

// What the other figures do not say: why the cell was not measured, or
// that the click blocked or the display was not read, and the visible frame
// where only that was compared; "; " between them, "-" for none.
std::string NoteText(const AtlasCell &cell) {
  if (!cell.notMeasured.empty()) return kNotMeasuredNote + WhyNotMeasured(cell);
  std::string note = cell.blocked ? "blocked" : cell.displayRead ? "" : "display not read";
  std::string frame = VisibleFrameText(cell);
  if (!frame.empty()) note += (note.empty() ? "" : "; ") + frame;
  return note.empty() ? "-" : note;
}

CellFigures FiguresOf(const AtlasCell &cell) {
  CellFigures f;
  if (!cell.notMeasured.empty()) {
    f.ms = f.size = f.verdict = f.match = f.colour = "-";
    f.note = NoteText(cell);
    return f;
  }
  f.ms = MillisecondsText(cell.ms);
  f.size = cell.present ? SizeText(cell.width, cell.height) : "-";
  f.verdict = VerdictText(cell);
  bool judged = f.verdict != "-";
  f.match = judged ? MatchText(cell.judgement.matchPercent) : "-";
  f.colour =
      judged && cell.judgement.verdict == Verdict::kBlank ? ColourText(cell.judgement.colour) : "-";
  f.note = NoteText(cell);
  return f;
}

std::string TsvLine(const AtlasCell &cell) {
  CellFigures f = FiguresOf(cell);
  std::string rv = cell.notMeasured.empty() ? cell.rv : "-";
  const std::string fields[] = {
      cell.target, cell.targetTitle, cell.method, cell.methodTitle, rv,     f.ms,
      f.size,      f.verdict,        f.match,     f.colour,         f.note};
  std::string line;
  for (const std::string &field : fields) line += (line.empty() ? "" : "\t") + field;
  return line + "\n";
}

// Text for a Markdown table's cell: a "|" would end the cell.
std::string Escaped(const std::string &text) { return MarkedBefore(text, '|', '\\'); }

// "**blank** 0% (000000)<br>rv 0 · 300x220 · 6.0 ms", then "<br>visible
// frame 286x213" where only that was compared; or "not measured: <why>".
// As the two systems' page (scripts/atlas-table.awk) words a cell.
std::string MarkdownCellText(const AtlasCell &cell) {
  CellFigures f = FiguresOf(cell);
  if (!cell.notMeasured.empty()) return Escaped(f.note);
  std::string text;
  if (f.verdict == "-")
    text = cell.blocked ? "blocked, no picture" : "no picture";
  else
    text = "**" + f.verdict + "** " + f.match + (f.colour != "-" ? " (" + f.colour + ")" : "");
  text += "<br>rv " + cell.rv + (f.size != "-" ? " · " + f.size : "") + " · " + f.ms + " ms";
  std::string frame = VisibleFrameText(cell);
  if (!frame.empty()) text += "<br>" + frame;
  return Escaped(text);
}

const AtlasCell *FindCell(const std::vector<AtlasCell> &cells, const std::string &target,
                          const std::string &method) {
  for (const AtlasCell &cell : cells)
    if (cell.target == target && cell.method == method) return &cell;
  return nullptr;
}

// The rows: each target's first cell, in the order the targets come.
std::vector<const AtlasCell *> TargetRows(const std::vector<AtlasCell> &cells) {
  std::vector<const AtlasCell *> rows;
  for (const AtlasCell &cell : cells) {
    bool seen = false;
    for (const AtlasCell *row : rows) seen = seen || row->target == cell.target;
    if (!seen) rows.push_back(&cell);
  }
  return rows;
}

// The columns: the first target's methods, in its cells' order.
std::vector<const AtlasCell *> MethodColumns(const std::vector<AtlasCell> &cells) {
  std::vector<const AtlasCell *> columns;
  for (const AtlasCell &cell : cells)
    if (cell.target == cells.front().target) columns.push_back(&cell);
  return columns;
}

std::string MarkdownTable(const std::vector<AtlasCell> &cells) {
  std::vector<const AtlasCell *> columns = MethodColumns(cells);
  std::string table = "| window |";
  for (const AtlasCell *column : columns) table += " " + Escaped(column->methodTitle) + " |";
  table += "\n|---|";
  for (size_t i = 0; i < columns.size(); ++i) table += "---|";
  table += "\n";
  for (const AtlasCell *row : TargetRows(cells)) {
    table += "| " + Escaped(row->targetTitle) + " |";
    for (const AtlasCell *column : columns) {
      const AtlasCell *cell = FindCell(cells, row->target, column->method);
      table += " " + (cell ? MarkdownCellText(*cell) : std::string()) + " |";
    }
    table += "\n";
  }
  return table;
}

// What the figures are, and where what the display showed was read.
std::string Introduction(const AtlasSystem &system) {
  return "Each cell gives the verdict against what the display showed in the window's\n"
         "rectangle just before the capture, with the share of pixels that match:\n"
         "**same** (at least " +
         std::to_string(kSamePercent) + " %), **blank** (one colour, named, over at least " +
         std::to_string(kBlankPercent) +
         " %\nof the picture) or **other** (other content); then the call's result as the\n"
         "panel's report shows it (`rv`), the size of the picture on the clipboard and\n"
         "the time the click took. Only what the window shows on the screen is compared:\n"
         "where it lies partly off the screens, the part on them; where its visible frame\n"
         "is smaller than its rectangle (the invisible resize borders of Windows 10 and\n"
         "11), the visible frame, whose size the cell then gives. What the display showed\n"
         "was read from the " +
         system.display + ".\n";
}

std::vector<std::string> SplitAt(const std::string &text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::string AtlasTsv(const AtlasSystem &system, const std::vector<AtlasCell> &cells) {
  std::string text = "# " + SystemLine(system) + "\n" + kColumnNames + "\n";
  for (const AtlasCell &cell : cells) text += TsvLine(cell);
  return text;
}

std::string AtlasMarkdown(const AtlasSystem &system, const std::vector<AtlasCell> &cells,
                          const std::string &pictureFile) {
  std::string line = SystemLine(system);
  std::string page = "# The capture atlas: " + line + "\n\n";
  page += Introduction(system) + "\n";
  page += "![" + line + "](" + pictureFile + ")\n\n";
  if (!cells.empty()) page += MarkdownTable(cells);
  return page;
}

std::vector<RecordedCell> ParseAtlasTsv(const std::string &text) {
  std::vector<RecordedCell> cells;
  for (std::string line : SplitAt(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> f = SplitAt(line, '\t');
    if ((!line.empty() && line[0] == '#') || f.size() < 8 || f[0] == "target") continue;
    const size_t prefix = sizeof kNotMeasuredNote - 1;
    std::string why = f.size() > 10 && f[10].compare(0, prefix, kNotMeasuredNote) == 0
                          ? f[10].substr(prefix)
                          : std::string();
    cells.push_back(RecordedCell{f[0], f[2], f[4], f[7], why});
  }
  return cells;
}

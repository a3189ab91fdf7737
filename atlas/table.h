// The atlas's figures as text: the tab-separated table that docs/atlas
// keeps and the test run checks against, and a Markdown page of the same
// figures for one system.
#pragma once

#include <string>
#include <vector>

#include "atlas/cells.h"

// A first line "# <SystemLine>", a line of column names, then a line per
// cell:
// target, target_title, method, method_title, rv, ms (one decimal), size
// ("WxH" or "-"), verdict, match ("97%" or "-"), colour (a blank capture's
// "RRGGBB", else "-"), note ("blocked" or "display not read", then
// "visible frame WxH" where only that was compared, "; " between them, or
// "-"). A cell not measured has "-" in rv and every figure, and the note
// "not measured: <why>".
std::string AtlasTsv(const AtlasSystem &system, const std::vector<AtlasCell> &cells);

// The page: the system as its title, what the figures are and which display
// source was read, the picture (pictureFile, a name beside the page), and
// the table: a row per target, a column per method in the order of the
// first target's cells, each cell worded as the two systems' page words it
// ("**blank** 0% (000000)<br>rv 0 · 300x220 · 6.0 ms", or "no picture" /
// "blocked, no picture" before "<br>rv ...", then "<br>visible frame WxH"
// where only that was compared; or "not measured: <why>"). A "|" in any
// text of the table is escaped as "\|".
std::string AtlasMarkdown(const AtlasSystem &system, const std::vector<AtlasCell> &cells,
                          const std::string &pictureFile);

// A cell's figures as read back from a table made by AtlasTsv.
struct RecordedCell {
  std::string target, method, rv, verdict;
  std::string notMeasured;  // why the cell was not measured, "" when it was
};
// The cells of such a table, with "\n" or "\r\n" line ends; comment lines
// ("#"), the column names and lines of fewer than eight fields are skipped.
std::vector<RecordedCell> ParseAtlasTsv(const std::string &text);

// The capture atlas in small, on every test run: each capture method against
// the test's own windows of every kind, each cell checked against the
// figures recorded for this system in docs/atlas, so that a change that
// silently breaks a method, or a Wine that captures differently, shows.
#include "tests/wine/atlas.h"

namespace {

using Atlas = PanelTest;

// build/<architecture>/atlas-wine<version>, beside the test program.
std::string LaneDirectory() {
  std::string directory = ThisProgram();
  directory = directory.substr(0, directory.find_last_of("\\/")) + "/atlas-wine" +
              std::to_string(WineMajorVersion());
  CreateDirectoryA(directory.c_str(), 0);
  return directory;
}

const RecordedCell *Find(const std::vector<RecordedCell> &recorded, const AtlasCell &cell) {
  for (const RecordedCell &r : recorded)
    if (r.target == cell.target && r.method == cell.method) return &r;
  return 0;
}

TEST_F(Atlas, EveryCellAsRecordedForThisSystem) {
  std::string directory = LaneDirectory();
  std::vector<AtlasCell> cells = MakeAtlas(app, AtlasScope::kReduced, directory);
  EXPECT_EQ(cells.size(), AtlasCellCount(AtlasScope::kReduced));
  std::vector<RecordedCell> recorded = RecordedAtlas(WineMajorVersion());
  if (recorded.empty())
    printf("no atlas is recorded for this system: each cell's picture is checked, not its "
           "verdict\n");
  printf("this run's atlas: %s/atlas.tsv\n", directory.c_str());
  if (OnMeasuredWine())
    NoteWineDifference("AlphaPrintWindow's picture of another process's window",
                       "Wine 8 and 10 paint a window into its own process's surface and hand that "
                       "to the display only when the process next waits, and another process "
                       "reads the display: the copy that follows the re-layering's repaint may "
                       "hold the window half repainted (Wine 8: 97 to 100 % alike; Wine 10, once "
                       "in 19 runs: the child control's parent repainted and the child not yet), "
                       "so where the recorded copy is the same picture, its verdict is not held");
  for (const AtlasCell &cell : cells) {
    SCOPED_TRACE(cell.targetTitle + ", " + cell.methodTitle);
    EXPECT_TRUE(cell.displayRead);
    EXPECT_FALSE(cell.blocked);
    if (cell.present) {
      EXPECT_EQ(cell.size.cx, cell.targetSize.cx);
      EXPECT_EQ(cell.size.cy, cell.targetSize.cy);
    } else {
      EXPECT_EQ(cell.rv, "0") << "the clipboard was left empty although the call succeeded";
    }
    if (recorded.empty()) continue;
    const RecordedCell *r = Find(recorded, cell);
    if (!r) {
      ADD_FAILURE() << "the recorded atlas has no such cell";
      continue;
    }
    EXPECT_EQ(cell.rv, r->rv);
    // The copy follows the repaint that the re-layering starts, and only its
    // timing decides how much of the repaint it holds (the mark above).
    bool mayBeTorn = cell.method == "alphaprintwindow" && OnMeasuredWine();
    if (mayBeTorn && r->verdict == "same") continue;
    EXPECT_EQ(cell.VerdictText(), r->verdict)
        << "matching " << cell.judgement.matchPercent << "%; the capture is in " << directory;
  }
}

}  // namespace

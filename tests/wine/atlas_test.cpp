// The capture atlas in small, on every test run: each capture method against
// the test's own windows of every kind, each cell checked against the
// figures recorded for this system in docs/atlas, so that a change that
// silently breaks a method, or a Wine that captures differently, shows.
#include "tests/wine/atlas.h"

namespace {

using Atlas = PanelTest;

// build/<architecture>/atlas-wine<version>, beside the test program.
std::string LaneDirectory() {
  std::string directory = BesideThisProgram("atlas-wine" + std::to_string(WineMajorVersion()));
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
    // timing decides how much of the repaint it holds: a copy recorded as the
    // same picture may come out as other content, never as blank or none.
    if (cell.method == "alphaprintwindow" && r->verdict == "same" &&
        WineDiffers(kAlphaPrintMayBeTorn)) {
      EXPECT_TRUE(cell.VerdictText() == "same" || cell.VerdictText() == "other")
          << cell.VerdictText() << ", matching " << cell.judgement.matchPercent
          << "%; the capture is in " << directory;
      continue;
    }
    EXPECT_EQ(cell.VerdictText(), r->verdict)
        << "matching " << cell.judgement.matchPercent << "%; the capture is in " << directory;
  }
}

}  // namespace

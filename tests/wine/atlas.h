// The capture atlas: each of the panel's capture methods against windows of
// many kinds, driven through the real panel as a user drives it (point,
// pin, click, read the clipboard), each capture judged against what the
// display showed in the target's rectangle just before it.
#pragma once

#include <string>
#include <vector>

#include "tests/atlas/verdict.h"
#include "tests/wine/harness.h"

struct AtlasCell {
  std::string target, targetTitle;  // its file name and its name in tables
  std::string method, methodTitle;
  std::string rv;             // the result as the report shows it
  double ms = 0;              // the time the click took
  bool blocked = false;       // the click had not returned when the target's process was ended
  SIZE targetSize = {0, 0};   // the target's window rectangle, in physical pixels
  bool present = false;       // the clipboard held a readable bitmap
  SIZE size = {0, 0};         // and of this size
  bool displayRead = false;   // what the display showed could be read
  Judgement judgement = {Verdict::kOther, 0, 0};
  std::string VerdictText() const;  // the verdict's name, or "-" without a picture to judge
};

enum class AtlasScope {
  kFull,     // every target: what `make atlas` records
  kReduced,  // the targets of the test process alone, quick enough for every test run
};

size_t AtlasCellCount(AtlasScope scope);

// Makes the atlas into directory, which must exist: atlas.tsv, a line per
// cell, and each cell's capture and each target's display as PPM pictures.
std::vector<AtlasCell> MakeAtlas(const PanelProcess &app, AtlasScope scope,
                                 const std::string &directory);

// A cell's figures as recorded in docs/atlas for one system.
struct RecordedCell {
  std::string target, method, rv, verdict;
};
// The figures recorded for a Wine version, by the test program's path;
// empty when none are recorded.
std::vector<RecordedCell> RecordedAtlas(int wineMajor);

// The test program started with kAtlasSwitch DIRECTORY makes the full atlas
// there; started with kHungTargetSwitch it is the target that stops
// answering.
extern const char kAtlasSwitch[];
extern const char kHungTargetSwitch[];
int RunAtlas(const char *directory);
int RunHungTarget();

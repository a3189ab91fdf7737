// The Wine tests' runner: GoogleTest, with the test program's own windows
// answering the panel's messages whenever a test waits. Its output is not
// buffered, so that a run that printed nothing is known never to have
// reached its first test (scripts/run-test-program.sh relies on that). Started with
// kUnawareTargetSwitch or kHungTargetSwitch, it is a test's target process
// instead; with kAtlasSwitch, it makes the capture atlas.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "tests/wine/atlas.h"
#include "tests/wine/harness.h"
#include "tests/wine/wine_differences.h"

int main(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], kUnawareTargetSwitch) == 0) return RunUnawareTarget();
  if (argc == 2 && strcmp(argv[1], kHungTargetSwitch) == 0) return RunHungTarget();
  setvbuf(stdout, 0, _IONBF, 0);
  if (argc == 3 && strcmp(argv[1], kAtlasSwitch) == 0) return RunAtlas(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  ReportMarksOnFailure();
  return RUN_ALL_TESTS();
}

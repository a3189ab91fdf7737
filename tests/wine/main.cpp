// The Wine tests' runner: GoogleTest, with the test program's own windows
// answering the panel's messages whenever a test waits. Its output is not
// buffered, so that a run that printed nothing is known never to have
// reached its first test (scripts/run-test-program.sh relies on that). Started with
// kUnawareTargetSwitch, or a switch of the walks' windows, it is a test's
// target process instead. Every role but the unaware target's sees the
// screen in physical pixels, as the panel does.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "tests/wine/harness.h"
#include "tests/wine/results_file.h"
#include "tests/wine/walk_windows.h"
#include "tests/wine/wine_differences.h"

int main(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], kUnawareTargetSwitch) == 0) return RunUnawareTarget();
  SeePhysicalPixels();
  int walkWindows = RunWalkWindows(argc, argv);
  if (walkWindows >= 0) return walkWindows;
  setvbuf(stdout, 0, _IONBF, 0);
  ::testing::InitGoogleTest(&argc, argv);
  ReportMarksOnFailure();
  WriteResultsWhereAsked();
  return RUN_ALL_TESTS();
}

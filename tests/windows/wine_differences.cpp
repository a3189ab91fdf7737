#include "tests/windows/wine_differences.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "tests/windows/harness.h"
#include "tests/windows/results_file.h"

namespace {

// A place where a test found a mark holding: the caller's file and line.
struct MarkedPlace {
  WineDifference difference;
  const char *file;
  int line;
};

// The test the places below were marked in, and those places, so that a
// mark is printed once a test at each place and a failure names them.
const ::testing::TestInfo *gMarkedIn;
std::vector<MarkedPlace> gMarkedPlaces;

const ::testing::TestInfo *CurrentTest() {
  return ::testing::UnitTest::GetInstance()->current_test_info();
}

bool WindowsValuesAsked() {
  const char *asked = getenv("LUMIPANE_WINDOWS_VALUES");
  return asked && strcmp(asked, "1") == 0;
}

// The file's name without its folders, as Wine's own tests name theirs: the
// folder the suites were built in says nothing of the place.
const char *FileName(const char *file) {
  for (const char *c = file; *c; ++c)
    if (*c == '/' || *c == '\\') file = c + 1;
  return file;
}

class MarkOnFailure : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult &result) override {
    if (!result.failed() || !CurrentTest() || gMarkedIn != CurrentTest()) return;
    for (const MarkedPlace &place : gMarkedPlaces)
      printf("[ KNOWN WINE DIFFERENCE ] this test checks Wine's value for \"%s\" (%s:%d): where "
             "this Wine now gives Windows' value, the mark can go\n",
             kWineDifferences[place.difference].what, FileName(place.file), place.line);
  }
};

bool Holds(const WineDifferenceEntry &entry) {
  int wine = WineMajorVersion();
  if (wine == 0 || WindowsValuesAsked()) return false;
  if (wine != entry.versions[0] && wine != entry.versions[1]) return false;
  return !entry.windowManaged || UnderWineWindowManager();
}

// Notes the place, and says whether it is new to the current test.
bool MarkedFirstHere(WineDifference difference, const char *file, int line) {
  if (gMarkedIn != CurrentTest()) {
    gMarkedIn = CurrentTest();
    gMarkedPlaces.clear();
  }
  for (const MarkedPlace &place : gMarkedPlaces)
    if (place.difference == difference && place.line == line && strcmp(place.file, file) == 0)
      return false;
  gMarkedPlaces.push_back({difference, file, line});
  return true;
}

}  // namespace

bool WineDiffers(WineDifference difference, const char *file, int line) {
  const WineDifferenceEntry &entry = kWineDifferences[difference];
  bool holds = Holds(entry);
  RecordDifferenceChecked(difference, holds);
  if (!holds) return false;
  if (MarkedFirstHere(difference, file, line)) {
    printf("[ KNOWN WINE DIFFERENCE ] %s:%d: %s: %s\n", FileName(file), line, entry.what, entry.why);
    ::testing::Test::RecordProperty("wine_difference", entry.what);
  }
  return true;
}

bool UnderWineWindowManager() {
  if (!RunningOnWine()) return false;
  const char *mode = getenv("LUMIPANE_WINE_MODE");
  if (mode && *mode) return strcmp(mode, "wm") == 0;
  return !InWineVirtualDesktop();
}

void ReportMarksOnFailure() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new MarkOnFailure);
}

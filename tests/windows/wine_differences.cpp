#include "tests/windows/wine_differences.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tests/windows/harness.h"
#include "tests/windows/results_file.h"

namespace {

// The test that last printed each mark, so that a mark is printed once a test.
const ::testing::TestInfo *gPrintedIn[kWineDifferenceCount];

const ::testing::TestInfo *CurrentTest() {
  return ::testing::UnitTest::GetInstance()->current_test_info();
}


bool WindowsValuesAsked() {
  const char *asked = getenv("LUMIPANE_WINDOWS_VALUES");
  return asked && strcmp(asked, "1") == 0;
}

class MarkOnFailure : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult &result) override {
    if (!result.failed()) return;
    for (const WineDifferenceEntry &entry : kWineDifferences)
      if (CurrentTest() && gPrintedIn[entry.id] == CurrentTest())
        printf("[ KNOWN WINE DIFFERENCE ] this test checks Wine's value for \"%s\": where this "
               "Wine now gives Windows' value, the mark can go\n",
               entry.what);
  }
};

bool Holds(const WineDifferenceEntry &entry) {
  int wine = WineMajorVersion();
  if (wine == 0 || WindowsValuesAsked()) return false;
  if (wine != entry.versions[0] && wine != entry.versions[1]) return false;
  return !entry.windowManaged || UnderWineWindowManager();
}

}  // namespace

bool WineDiffers(WineDifference difference) {
  const WineDifferenceEntry &entry = kWineDifferences[difference];
  bool holds = Holds(entry);
  RecordDifferenceChecked(difference, holds);
  if (!holds) return false;
  if (gPrintedIn[difference] != CurrentTest()) {
    printf("[ KNOWN WINE DIFFERENCE ] %s: %s\n", entry.what, entry.why);
    ::testing::Test::RecordProperty("wine_difference", entry.what);
    gPrintedIn[difference] = CurrentTest();
  }
  return true;
}

bool UnderWineWindowManager() {
  if (!RunningOnWine()) return false;
  const char *mode = getenv("LUMIPANE_WINE_MODE");
  if (mode && *mode) return strcmp(mode, "wm") == 0;
  return RegGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer", "Desktop", RRF_RT_REG_SZ, 0,
                      0, 0) != ERROR_SUCCESS;
}

void ReportMarksOnFailure() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new MarkOnFailure);
}

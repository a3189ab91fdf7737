// The Wine tests' runner: GoogleTest, with the test program's own windows
// answering the panel's messages whenever a test waits. Its output is not
// buffered, so that a run that printed nothing is known never to have
// reached its first test (scripts/run-test-program.sh relies on that). Started with
// kUnawareTargetSwitch, or a switch of the walks' windows, it is a test's
// target process instead; with kAwaitTitleSwitch, a check's wait. Every role but the unaware target's sees the
// screen in physical pixels, as the panel does.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "tests/windows/harness.h"
#include "tests/windows/results_file.h"
#include "tests/windows/test_limit.h"
#include "tests/windows/walk_windows.h"
#include "tests/windows/wine_differences.h"

namespace {

// The longest a test may take: the slowest, the soak, took 252 s on a
// loaded 2-core machine whose 32-bit programs ran through an emulator.
// LUMIPANE_TEST_LIMIT (seconds) sets another, as the check of the limit
// itself does.
unsigned TestLimitSeconds() {
  const char *limit = getenv("LUMIPANE_TEST_LIMIT");
  int seconds = limit ? atoi(limit) : 0;
  return seconds > 0 ? static_cast<unsigned>(seconds) : 420;
}

// A fault made to order, for the download's check of how its launcher takes
// a suite that crashes or hangs: the test that LUMIPANE_TEST_CRASHES names
// crashes as it starts (an unhandled access violation), the one that
// LUMIPANE_TEST_HANGS names never ends.
class FaultToOrder : public ::testing::EmptyTestEventListener {
  static bool Named(const char *variable, const ::testing::TestInfo &test) {
    const char *name = getenv(variable);
    return name && std::string(test.test_suite_name()) + "." + test.name() == name;
  }
  void OnTestStart(const ::testing::TestInfo &test) override {
    if (Named("LUMIPANE_TEST_CRASHES", test)) RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, 0);
    if (Named("LUMIPANE_TEST_HANGS", test)) Sleep(INFINITE);
  }
};

// A filter that selects no test checks nothing, and fails. (A run whose
// tests were all skipped is left to its caller: on a system where they
// cannot run, as a suite at another display scale, that is the answer.)
int FailedIfNoneRan(int status) {
  if (::testing::UnitTest::GetInstance()->test_to_run_count() > 0) return status;
  printf("no test ran: the filter selects none of this program's tests\n");
  return 1;
}

// For a check that starts another program before a run: waits until some
// top-level window's title holds the text LUMIPANE_AWAITED_TITLE names (a
// program sets its final title some time after it shows its window), for
// a minute at most. Ends with 0 once it does, 1 if it never did.
const char kAwaitTitleSwitch[] = "--await-title";

struct AwaitedTitle {
  const wchar_t *text;
  bool found;
};

BOOL CALLBACK HoldsAwaitedTitle(HWND window, LPARAM awaited) {
  AwaitedTitle &a = *reinterpret_cast<AwaitedTitle *>(awaited);
  wchar_t title[512];
  a.found = GetWindowTextW(window, title, 512) && wcsstr(title, a.text);
  return !a.found;
}

int AwaitTitle() {
  AwaitedTitle awaited = {_wgetenv(L"LUMIPANE_AWAITED_TITLE"), false};
  if (!awaited.text || !*awaited.text) return 1;
  for (int tenths = 0; tenths < 600 && !awaited.found; ++tenths) {
    EnumWindows(HoldsAwaitedTitle, reinterpret_cast<LPARAM>(&awaited));
    if (!awaited.found) Sleep(100);
  }
  return awaited.found ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], kUnawareTargetSwitch) == 0) return RunUnawareTarget();
  if (argc == 2 && strcmp(argv[1], kAwaitTitleSwitch) == 0) return AwaitTitle();
  SeePhysicalPixels();
  int walkWindows = RunWalkWindows(argc, argv);
  if (walkWindows >= 0) return walkWindows;
  setvbuf(stdout, 0, _IONBF, 0);
  ::testing::InitGoogleTest(&argc, argv);
  ReportMarksOnFailure();
  WriteResultsWhereAsked();
  LimitEachTest(TestLimitSeconds());
  ::testing::UnitTest::GetInstance()->listeners().Append(new FaultToOrder);
  int status = RUN_ALL_TESTS();
  return GTEST_FLAG_GET(list_tests) ? status : FailedIfNoneRan(status);
}

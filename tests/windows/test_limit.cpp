/*
 * A gtest listener records the running test's name and start tick on each test start and clears
 * the name on each end, under one critical section shared with a watching thread. Once a second
 * the thread checks whether a named test has run past the limit. If so, it reports the test to the
 * output and the results file, ends the child processes and terminates the program with
 * kEndedPastTheLimit. LimitEachTest must run before any test, since it sets the limit and
 * initialises the section both sides enter.
 */
#include "tests/windows/test_limit.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/windows/harness.h"
#include "tests/windows/results_file.h"

namespace {

// The test that runs now and since when, shared with the watching thread.
CRITICAL_SECTION running;
std::string runningTest;
DWORD runningSince = 0;
unsigned limitSeconds = 0;

// Straight to the output handle: the test's own thread may be stuck anywhere,
// inside the C library's stream lock too.
void Say(const std::string &text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, 0);
}

void EndPastTheLimit(const std::string &test) {
  std::string why = "did not end within " + std::to_string(limitSeconds) +
                    " s: ended there, with the processes it started, so that the run goes on";
  Say("[  LIMIT   ] " + test + " " + why + "\n");
  RecordEndedPastTheLimit(test, why);
  EndEveryChildProcess();
  TerminateProcess(GetCurrentProcess(), kEndedPastTheLimit);
}

DWORD WINAPI Watch(void *) {
  for (;;) {
    Sleep(1000);
    EnterCriticalSection(&running);
    std::string test = runningTest;
    // An empty name means no test is running; the unsigned subtraction of tick counts still gives
    // the elapsed time when GetTickCount wraps around.
    bool over = !test.empty() && GetTickCount() - runningSince > limitSeconds * 1000;
    LeaveCriticalSection(&running);
    if (over) EndPastTheLimit(test);
  }
}

class TestClock : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &test) override {
    EnterCriticalSection(&running);
    runningTest = std::string(test.test_suite_name()) + "." + test.name();
    runningSince = GetTickCount();
    LeaveCriticalSection(&running);
  }
  void OnTestEnd(const ::testing::TestInfo &) override {
    EnterCriticalSection(&running);
    runningTest.clear();
    LeaveCriticalSection(&running);
  }
};

}  // namespace

void LimitEachTest(unsigned seconds) {
  limitSeconds = seconds;
  InitializeCriticalSection(&running);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestClock);
  HANDLE watch = CreateThread(0, 0, Watch, 0, 0, 0);
  if (watch) CloseHandle(watch);
}

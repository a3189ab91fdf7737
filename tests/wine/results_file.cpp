#include "tests/wine/results_file.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "tests/download/results.h"

namespace {

// The file, opened for appending; 0 where no download asked for it.
FILE *results = 0;
// The test that last said each difference, so that it is said once a test.
const ::testing::TestInfo *checkedIn[kWineDifferenceCount];

const ::testing::TestInfo *CurrentTest() {
  return ::testing::UnitTest::GetInstance()->current_test_info();
}

std::string FullName(const ::testing::TestInfo &test) {
  return std::string(test.test_suite_name()) + "." + test.name();
}

// A source file as the project names it ("tests/wine/probe_test.cpp"),
// without the folder it was built in.
std::string SourceName(const std::string &path) {
  size_t tests = path.rfind("tests/");
  return tests == std::string::npos ? path : path.substr(tests);
}

// Each line reaches the file at once: a suite ended midway leaves all it said.
void Say(const std::string &line) {
  fputs(line.c_str(), results);
  fflush(results);
}

class ResultsWriter : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &test) override {
    Say(ResultLine("start", FullName(test), ""));
  }
  void OnTestPartResult(const ::testing::TestPartResult &part) override {
    const ::testing::TestInfo *test = CurrentTest();
    if (!test || part.passed()) return;
    std::string where = part.file_name() ? SourceName(part.file_name()) + ":" +
                                               std::to_string(part.line_number()) + ": "
                                         : "";
    Say(ResultLine(part.skipped() ? "skip" : "failure", FullName(*test), where + part.message()));
  }
  void OnTestEnd(const ::testing::TestInfo &test) override {
    const ::testing::TestResult &r = *test.result();
    Outcome outcome = r.Skipped() ? Outcome::kSkipped : r.Failed() ? Outcome::kFailed : Outcome::kPassed;
    Say(EndLine(FullName(test), outcome, static_cast<long>(r.elapsed_time())));
  }
};

}  // namespace

void WriteResultsWhereAsked() {
  const char *path = getenv("LUMIPANE_RESULTS");
  if (!path || !*path) return;
  results = fopen(path, "ab");
  if (!results) {
    fprintf(stderr, "cannot write the results file %s\n", path);
    return;
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResultsWriter);
}

void RecordDifferenceChecked(WineDifference difference, bool winesValue) {
  const ::testing::TestInfo *test = CurrentTest();
  if (!results || !test || checkedIn[difference] == test) return;
  checkedIn[difference] = test;
  Say(ResultLine("checked", FullName(*test),
                 std::to_string(static_cast<int>(difference)) + (winesValue ? " 1" : " 0")));
}

#include "tests/windows/results_file.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "borrow/utf8.h"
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

// The folder the suites were built in, as a failure's file names it
// ("/build/src/" of "/build/src/tests/windows/probe_test.cpp"): it says nothing
// of the system the tests ran on, and is left out of what they write.
std::string BuildFolder(const char *file) {
  std::string path = file ? file : "";
  size_t tests = path.rfind("tests/");
  return tests == std::string::npos ? "" : path.substr(0, tests);
}

std::string WithoutBuildFolder(const std::string &text, const std::string &folder) {
  if (folder.empty()) return text;
  std::string out;
  size_t at = 0;
  for (size_t found; (found = text.find(folder, at)) != std::string::npos; at = found + folder.size())
    out += text.substr(at, found - at);
  return out + text.substr(at);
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
    std::string where = part.file_name() ? std::string(part.file_name()) + ":" +
                                               std::to_string(part.line_number()) + ": "
                                         : "";
    Say(ResultLine(part.skipped() ? "skip" : "failure", FullName(*test),
                   WithoutBuildFolder(where + part.message(), BuildFolder(part.file_name()))));
  }
  void OnTestEnd(const ::testing::TestInfo &test) override {
    const ::testing::TestResult &r = *test.result();
    Outcome outcome = r.Skipped() ? Outcome::kSkipped : r.Failed() ? Outcome::kFailed : Outcome::kPassed;
    Say(EndLine(FullName(test), outcome, static_cast<long>(r.elapsed_time())));
  }
};

}  // namespace

void WriteResultsWhereAsked() {
  // The download names a file in the temporary folder, whose name may be
  // in any script.
  std::string path = EnvironmentValue("LUMIPANE_RESULTS");
  if (path.empty()) return;
  results = _wfopen(Widen(path).c_str(), L"ab");
  if (!results) {
    fprintf(stderr, "cannot write the results file %s\n", path.c_str());
    return;
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResultsWriter);
}

void RecordEndedPastTheLimit(const std::string &test, const std::string &why) {
  if (results) Say(ResultLine("failure", test, why));
}

void RecordDifferenceChecked(WineDifference difference, bool winesValue) {
  const ::testing::TestInfo *test = CurrentTest();
  if (!results || !test || checkedIn[difference] == test) return;
  checkedIn[difference] = test;
  Say(ResultLine("checked", FullName(*test),
                 std::to_string(static_cast<int>(difference)) + (winesValue ? " 1" : " 0")));
}

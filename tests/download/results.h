// The results file through which a suite tells the tests' download how
// each test went, line by line as it goes, so that a suite stopped or
// crashed midway still leaves every test it finished, and the one it was
// in. Written by the suites (tests/windows/results_file.cpp), read by the
// download's launcher; free of the window system so that both sides'
// rules are unit-tested natively.
//
// A line is a kind, the test's full name and a text, tab-separated, with
// tabs, line ends and backslashes in the text escaped:
//   start     Suite.Test
//   failure   Suite.Test  the failed check's file, line and message
//   skip      Suite.Test  why it was skipped
//   checked   Suite.Test  the known Wine difference it checked, by its
//                         index, and 1 where the test took Wine's value
//   end       Suite.Test  passed, failed or skipped, and its milliseconds
#pragma once

#include <string>
#include <vector>

enum class Outcome { kUnfinished, kPassed, kFailed, kSkipped };

struct DifferenceChecked {
  int index;
  bool winesValue;  // the test took the value Wine was measured to give
};

struct TestRecord {
  std::string name;
  Outcome outcome = Outcome::kUnfinished;
  long ms = 0;
  std::vector<std::string> failures;
  std::string skipped;  // why, where it was skipped
  std::vector<DifferenceChecked> checked;
};

// One line of the file, its line end included.
std::string ResultLine(const char *kind, const std::string &test, const std::string &text);
std::string EndLine(const std::string &test, Outcome outcome, long ms);

// The tests the file names, in the order they started. Lines it does not
// know, and a last line cut short, are left out.
std::vector<TestRecord> ReadResults(const std::string &file);

// "passed", "failed", "skipped", "did not finish".
const char *OutcomeName(Outcome outcome);

// A suite as a test program's --gtest_list_tests names it, with its tests.
struct ListedSuite {
  std::string name;
  std::vector<std::string> tests;
};
// The suites a listing names, in its order; whatever else the program or
// the system printed meanwhile is left out.
std::vector<ListedSuite> ListedSuites(const std::string &listing);
// The filter that runs exactly the suite's listed tests: "Probe.A:Probe.B".
std::string SuiteFilter(const ListedSuite &suite);

// How a suite's process ended, as the launcher saw it: its exit code (an
// exception's code where it crashed: the job it runs in ends a crashed
// process with it), or, where it was ended for going quiet, for how long
// it had been quiet.
struct SuiteEnd {
  unsigned long code = 0;
  long quietSeconds = 0;  // 0 where it ended by itself
};
// "crashed (exception 0xC0000005, an access violation)", "hung: nothing
// came from it for 480 s, so the run ended it", "ended with exit code 1".
std::string SuiteEndWords(const SuiteEnd &end);
// The tests of a suite as its results file gave them, completed by how its
// process ended, so that a crash or a hang is reported where it happened:
// the test it was in (started, never ended) is marked with it; each listed
// test it did not start is added, marked as not run; and where it crashed,
// hung or failed outside every test, a failed record named after the suite
// says so.
void CompleteSuite(const ListedSuite &suite, const SuiteEnd &end, std::vector<TestRecord> *tests);

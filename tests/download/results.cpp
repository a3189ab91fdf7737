#include "tests/download/results.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

namespace {

struct Named {
  Outcome outcome;
  const char *name;
};
const Named kOutcomes[] = {{Outcome::kUnfinished, "did not finish"},
                           {Outcome::kPassed, "passed"},
                           {Outcome::kFailed, "failed"},
                           {Outcome::kSkipped, "skipped"}};

std::string Escaped(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescaped(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// The record of test: the last one started under that name, or a new one.
TestRecord &RecordOf(std::vector<TestRecord> &tests, const std::string &test) {
  if (tests.empty() || tests.back().name != test) {
    tests.push_back(TestRecord());
    tests.back().name = test;
  }
  return tests.back();
}

void ReadEnd(TestRecord &record, const std::string &text) {
  size_t blank = text.find(' ');
  std::string outcome = text.substr(0, blank);
  for (const Named &n : kOutcomes)
    if (outcome == n.name && n.outcome != Outcome::kUnfinished) record.outcome = n.outcome;
  if (blank != std::string::npos) record.ms = strtol(text.c_str() + blank + 1, 0, 10);
}

void ReadLine(std::vector<TestRecord> &tests, const std::string &line) {
  size_t tab1 = line.find('\t');
  size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return;
  std::string kind = line.substr(0, tab1);
  std::string test = line.substr(tab1 + 1, tab2 - tab1 - 1);
  std::string text = Unescaped(line.substr(tab2 + 1));
  if (kind == "start") {
    tests.push_back(TestRecord());
    tests.back().name = test;
    return;
  }
  TestRecord &record = RecordOf(tests, test);
  if (kind == "failure") {
    record.failures.push_back(text);
  } else if (kind == "skip") {
    record.skipped = text;
  } else if (kind == "checked") {
    char *end = 0;
    long index = strtol(text.c_str(), &end, 10);
    if (end != text.c_str()) record.checked.push_back({static_cast<int>(index), strtol(end, 0, 10) == 1});
  } else if (kind == "end") {
    ReadEnd(record, text);
  }
}

// Whether text[from, to) is a name as GoogleTest lists it: letters,
// digits, '_' and, for a parameterised suite or test, '/'.
bool Identifier(const std::string &text, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i) {
    char c = text[i];
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '/') return false;
  }
  return true;
}

}  // namespace

std::string ResultLine(const char *kind, const std::string &test, const std::string &text) {
  return std::string(kind) + '\t' + Escaped(test) + '\t' + Escaped(text) + '\n';
}

std::string EndLine(const std::string &test, Outcome outcome, long ms) {
  return ResultLine("end", test, std::string(OutcomeName(outcome)) + ' ' + std::to_string(ms));
}

std::vector<TestRecord> ReadResults(const std::string &file) {
  std::vector<TestRecord> tests;
  size_t at = 0;
  for (;;) {
    size_t end = file.find('\n', at);
    if (end == std::string::npos) break;  // a line still being written
    ReadLine(tests, file.substr(at, end - at));
    at = end + 1;
  }
  return tests;
}

const char *OutcomeName(Outcome outcome) {
  for (const Named &n : kOutcomes)
    if (n.outcome == outcome) return n.name;
  return "";
}

std::vector<ListedSuite> ListedSuites(const std::string &listing) {
  // A suite's line is its name and a '.' at the margin, its tests' lines
  // their names two blanks in, each perhaps followed by a comment ("  #
  // GetParam() = 1").
  std::vector<ListedSuite> suites;
  bool inSuite = false;
  size_t at = 0;
  while (at < listing.size()) {
    size_t end = listing.find('\n', at);
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(at, end - at);
    line = line.substr(0, line.find("  #"));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.back() == '.' && Identifier(line, 0, line.size() - 1)) {
      suites.push_back(ListedSuite{line.substr(0, line.size() - 1), {}});
      inSuite = true;
    } else if (inSuite && line.size() > 2 && line.compare(0, 2, "  ") == 0 &&
               Identifier(line, 2, line.size())) {
      suites.back().tests.push_back(line.substr(2));
    } else {
      inSuite = false;
    }
    at = end + 1;
  }
  return suites;
}

std::string SuiteFilter(const ListedSuite &suite) {
  std::string filter;
  for (const std::string &test : suite.tests) filter += (filter.empty() ? "" : ":") + suite.name + "." + test;
  return filter;
}

namespace {

// The exceptions a crashed test program most likely ended with.
struct Exception {
  unsigned long code;
  const char *name;
};
const Exception kExceptions[] = {{0xC0000005, "an access violation"},
                                 {0xC000001D, "an illegal instruction"},
                                 {0xC0000094, "an integer division by zero"},
                                 {0xC00000FD, "a stack overflow"},
                                 {0xC0000374, "a corrupted heap"},
                                 {0xC0000409, "a failed security check or fail-fast"},
                                 {0x80000003, "a breakpoint"}};

// An exception's code, as a crashed process's exit code: an error's
// status (0xC...), or a breakpoint.
bool Crashed(unsigned long code) { return (code & 0xC0000000) == 0xC0000000 || code == 0x80000003; }

bool EndedBadly(const SuiteEnd &end, const std::vector<TestRecord> &tests) {
  if (end.quietSeconds || Crashed(end.code)) return true;
  bool failed = std::any_of(tests.begin(), tests.end(),
                            [](const TestRecord &t) { return t.outcome == Outcome::kFailed; });
  return end.code != 0 && !failed;  // a failed test's exit code is said by the test
}

}  // namespace

std::string SuiteEndWords(const SuiteEnd &end) {
  if (end.quietSeconds)
    return "hung: nothing came from it for " + std::to_string(end.quietSeconds) + " s, so the run ended it";
  if (!Crashed(end.code)) return "ended with exit code " + std::to_string(end.code);
  char code[16];
  snprintf(code, sizeof code, "0x%08lX", end.code);
  std::string words = std::string("crashed (exception ") + code;
  for (const Exception &e : kExceptions)
    if (e.code == end.code) words += std::string(", ") + e.name;
  return words + ")";
}

void CompleteSuite(const ListedSuite &suite, const SuiteEnd &end, std::vector<TestRecord> *tests) {
  std::string how = SuiteEndWords(end);
  bool inATest = !tests->empty() && tests->back().outcome == Outcome::kUnfinished;
  bool badly = EndedBadly(end, *tests);
  if (inATest && (end.code != 0 || end.quietSeconds)) {
    tests->back().failures.push_back("the suite " + how + " within this test");
  } else if (!inATest && badly) {
    TestRecord whole;
    whole.name = suite.name;
    whole.outcome = Outcome::kFailed;
    whole.failures.push_back("the suite " + how + (tests->empty() ? " before its first test"
                                                                  : " after " + tests->back().name));
    tests->push_back(whole);
  }
  for (const std::string &test : suite.tests) {
    std::string name = suite.name + "." + test;
    if (std::any_of(tests->begin(), tests->end(), [&](const TestRecord &t) { return t.name == name; }))
      continue;
    TestRecord missing;
    missing.name = name;
    missing.failures.push_back(inATest || badly ? "not run: the suite " + how + " before it"
                                                : "the suite wrote no result for it (exit code " +
                                                      std::to_string(end.code) + ")");
    tests->push_back(missing);
  }
}

/*
 * Exercises the parts of the test-download tool that need no running system: reading a suite's
 * result file and its test listing, completing a suite's records from how its process ended,
 * answering each Wine difference, writing the report, hiding private text and reading the command
 * line. Records pass from ReadResults through CompleteSuite into BuildResults, which TestsReport,
 * BuildPassed and RunPassed all read. The expected strings fix the report's wording and order
 * exactly.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <wctype.h>

#include "tests/download/options.h"
#include "tests/download/report.h"
#include "tests/download/results.h"

namespace {

// Fills only the fields the cases compare; the other fields stay as TestRecord constructs them.
TestRecord Record(const char *name, Outcome outcome, std::vector<DifferenceChecked> checked = {}) {
  TestRecord t;
  t.name = name;
  t.outcome = outcome;
  t.checked = checked;
  return t;
}

// The failure text holds a tab, a newline and a backslash and must come back unchanged, so the
// writer's escaping and the reader's unescaping have to agree.
TEST(TestsResults, ReadsBackWhatTheSuiteWroteAndKeepsTheTestItWasIn) {
  std::string file = ResultLine("start", "Probe.A", "") +
                     ResultLine("failure", "Probe.A", "probe_test.cpp:12: Expected\tequality\nof \\ these") +
                     ResultLine("checked", "Probe.A", "3 1") + EndLine("Probe.A", Outcome::kFailed, 250) +
                     ResultLine("start", "Ring.B", "") + ResultLine("skip", "Ring.B", "needs 96 dpi") +
                     EndLine("Ring.B", Outcome::kSkipped, 4) + ResultLine("start", "Walks.C", "") +
                     "failure\tWalks.C\tcut sho";  // the suite was ended while writing
  // Walks.C has a start line but no end line, and its last line is cut off. It still becomes a
  // record, marked unfinished, and the cut failure is dropped.
  std::vector<TestRecord> tests = ReadResults(file);
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_EQ(tests[0].name, "Probe.A");
  EXPECT_EQ(tests[0].outcome, Outcome::kFailed);
  EXPECT_EQ(tests[0].ms, 250);
  ASSERT_EQ(tests[0].failures.size(), 1u);
  EXPECT_EQ(tests[0].failures[0], "probe_test.cpp:12: Expected\tequality\nof \\ these");
  ASSERT_EQ(tests[0].checked.size(), 1u);
  // The checked line "3 1" reads as difference 3, with the 1 meaning that Wine's value was the one
  // checked.
  EXPECT_EQ(tests[0].checked[0].index, 3);
  EXPECT_TRUE(tests[0].checked[0].winesValue);
  EXPECT_EQ(tests[1].outcome, Outcome::kSkipped);
  EXPECT_EQ(tests[1].skipped, "needs 96 dpi");
  EXPECT_EQ(tests[2].name, "Walks.C");
  EXPECT_EQ(tests[2].outcome, Outcome::kUnfinished);
  EXPECT_TRUE(tests[2].failures.empty());
}

// Suite headers end in a dot, and any "  # TypeParam" note after them is cut off; indented lines
// under a header are its tests, and \r\n endings are accepted. The banner and the Wine lines give
// no suite, although the configuration line also ends in a dot, and the indented line after it is
// not taken as a test.
TEST(TestsResults, ReadsTheSuitesOfAListingAndRunsEachAlone) {
  std::vector<ListedSuite> suites =
      ListedSuites("Probe.\n  A\n  B\r\nRing/Param.  # TypeParam = int\n  C/0  # GetParam() = 1\n"
                   "Running main() from gtest_main.cc\n"
                   "0024:fixme:ver:GetCurrentPackageId (0x1234 (nil)): stub\n"
                   "wine: configuration in L\"/root/.wine\" has been updated.\n  see the log.\n");
  ASSERT_EQ(suites.size(), 2u);
  EXPECT_EQ(suites[0].name, "Probe");
  EXPECT_EQ(suites[1].name, "Ring/Param");
  // The filter names each test of the suite in full, joined by colons.
  EXPECT_EQ(SuiteFilter(suites[0]), "Probe.A:Probe.B");
  EXPECT_EQ(SuiteFilter(suites[1]), "Ring/Param.C/0");
  EXPECT_TRUE(ListedSuites("").empty());
}

// A suite's tests, completed by how its process ended: each record as
// "name: outcome: its last failure".
TEST(TestsResults, NamesTheTestASuiteCrashedOrHungInAndWhatItNeverRan) {
  // Each case lists the records read, how the process ended and the expected completed records;
  // listed defaults to tests A, B and C of suite P.
  struct Case {
    const char *why;
    std::vector<TestRecord> read;
    // The exit or exception code first, then the seconds of silence after which the run ended a
    // hung suite, 0 when it did not hang.
    SuiteEnd end;
    std::vector<std::string> completed;
    ListedSuite listed = {"P", {"A", "B", "C"}};
  };
  const ListedSuite ab = {"P", {"A", "B"}};
  const TestRecord a = Record("P.A", Outcome::kPassed), b = Record("P.B", Outcome::kPassed);
  const TestRecord bFailed = Record("P.B", Outcome::kFailed), bIn = Record("P.B", Outcome::kUnfinished);
  const char *kAccess = "crashed (exception 0xC0000005, an access violation)";
  // An unfinished record names the end "within this test". Listed tests with no record are
  // appended after the read ones in listing order, even P.A after P.B, as not run. An end outside
  // any test adds a record for the suite itself, "before its first test" or "after" the last
  // record, but exit code 1 after a failed test adds none. Exit code 0 with a listed test missing
  // says no result was written.
  const Case cases[] = {
      {"every test passed", {a, b}, {0, 0}, {"P.A: passed: ", "P.B: passed: "}, ab},
      {"a test failed, and said why itself", {a, bFailed}, {1, 0}, {"P.A: passed: ", "P.B: failed: "}, ab},
      {"crashed within a test",
       {a, bIn},
       {0xC0000005, 0},
       {"P.A: passed: ", std::string("P.B: did not finish: the suite ") + kAccess + " within this test",
        std::string("P.C: did not finish: not run: the suite ") + kAccess + " before it"}},
      {"hung within a test",
       {a, bIn},
       {0, 480},
       {"P.A: passed: ",
        "P.B: did not finish: the suite hung: nothing came from it for 480 s, so the run ended it within this test",
        "P.C: did not finish: not run: the suite hung: nothing came from it for 480 s, so the run ended it "
        "before it"}},
      {"ended past a test's own limit", {bIn}, {4, 0},
       {"P.B: did not finish: the suite ended with exit code 4 within this test",
        "P.A: did not finish: not run: the suite ended with exit code 4 before it",
        "P.C: did not finish: not run: the suite ended with exit code 4 before it"}},
      {"hung before its first test",
       {},
       {0, 5},
       {"P: failed: the suite hung: nothing came from it for 5 s, so the run ended it before its first test",
        "P.A: did not finish: not run: the suite hung: nothing came from it for 5 s, so the run ended it before it",
        "P.B: did not finish: not run: the suite hung: nothing came from it for 5 s, so the run ended it before it",
        "P.C: did not finish: not run: the suite hung: nothing came from it for 5 s, so the run ended it before it"}},
      {"crashed after a failed test, between tests",
       {a, bFailed},
       {0xC0000409, 0},
       {"P.A: passed: ", "P.B: failed: ",
        "P: failed: the suite crashed (exception 0xC0000409, a failed security check or fail-fast) after P.B",
        "P.C: did not finish: not run: the suite crashed (exception 0xC0000409, a failed security check or "
        "fail-fast) before it"}},
      {"an exception without a name here", {}, {0xC0000135, 0},
       {"P: failed: the suite crashed (exception 0xC0000135) before its first test",
        "P.A: did not finish: not run: the suite crashed (exception 0xC0000135) before it",
        "P.B: did not finish: not run: the suite crashed (exception 0xC0000135) before it",
        "P.C: did not finish: not run: the suite crashed (exception 0xC0000135) before it"}},
      {"failed with no failed test", {a, b}, {3, 0},
       {"P.A: passed: ", "P.B: passed: ", "P: failed: the suite ended with exit code 3 after P.B",
        "P.C: did not finish: not run: the suite ended with exit code 3 before it"}},
      {"ended well without a listed test", {a, b}, {0, 0},
       {"P.A: passed: ", "P.B: passed: ", "P.C: did not finish: the suite wrote no result for it (exit code 0)"}},
  };
  for (const Case &c : cases) {
    std::vector<TestRecord> tests = c.read;
    CompleteSuite(c.listed, c.end, &tests);
    std::vector<std::string> completed;
    // Only each record's last failure is compared, which is where CompleteSuite's text goes.
    for (const TestRecord &t : tests)
      completed.push_back(t.name + ": " + OutcomeName(t.outcome) + ": " +
                          (t.failures.empty() ? "" : t.failures.back()));
    EXPECT_EQ(completed, c.completed) << c.why;
  }
}

// Only difference 0 is answered. Passing tests that checked one value are named with it, any
// failure turns the answer into a difference that names only the failed tests, and unfinished
// tests or checks of another difference leave it not checked.
TEST(TestsReport, AnswersEachDifferenceByTheTestsThatCheckedIt) {
  struct Case {
    const char *why;
    std::vector<TestRecord> tests;
    std::string answer;
  };
  const Case cases[] = {
      {"Windows' value held", {Record("P.A", Outcome::kPassed, {{0, false}}), Record("P.B", Outcome::kPassed)},
       "Windows' documented value (P.A)"},
      {"Wine's value held",
       {Record("P.A", Outcome::kPassed, {{0, true}}), Record("P.B", Outcome::kPassed, {{0, true}})},
       "Wine's value (P.A, P.B)"},
      {"Windows' value failed",
       {Record("P.A", Outcome::kPassed, {{0, false}}), Record("P.B", Outcome::kFailed, {{0, false}})},
       "differs from the documentation (failed: P.B)"},
      {"Wine's value failed", {Record("P.A", Outcome::kFailed, {{0, true}})},
       "differs from Wine's measured value (failed: P.A)"},
      {"only another difference checked", {Record("P.A", Outcome::kPassed, {{1, false}})}, "not checked"},
      {"the test did not finish", {Record("P.A", Outcome::kUnfinished, {{0, false}})}, "not checked"},
  };
  for (const Case &c : cases) EXPECT_EQ(DifferenceAnswer(c.tests, 0), c.answer) << c.why;
}

// A run with one failure and one build not run fixes the order of the report's sections: header,
// display, stop reason, differences, totals, failures and atlas figures.
TEST(TestsReport, PutsTheDifferencesFirstThenTheFailuresWithTheirText) {
  SystemFacts facts;
  facts.version = "1.2.3";
  facts.system = "Windows 10.0.22631";
  facts.product = "Windows 11 Pro 23H2";
  facts.date = "2026-12-15";
  facts.systemDpi = 144;
  MonitorFacts primary, second;
  primary.right = 1920;
  primary.bottom = 1080;
  primary.dpi = 144;
  primary.primary = true;
  second.left = -1280;
  second.top = 56;
  second.right = 0;
  second.bottom = 1080;
  second.dpi = 96;
  facts.monitors = {primary, second};
  // The third field is the reason the build did not run, empty when it ran.
  BuildResults i686{"i686", {Record("P.A", Outcome::kPassed, {{1, false}}), Record("P.B", Outcome::kFailed)}, ""};
  i686.tests[1].failures = {"p.cpp:3: Expected 1\nWhich is 2"};
  BuildResults x64{"x86_64", {}, "a 32-bit Windows runs no 64-bit program"};
  std::string report = TestsReport(facts, {i686, x64}, {{"First", "the first"}, {"Second", "the second"}},
                                   "target\tmethod\n", "Esc was pressed");
  EXPECT_EQ(report.find("LUMIPANE 1.2.3: the tests on Windows 10.0.22631 (Windows 11 Pro 23H2)\n"), 0u);
  // Sizes come from each rectangle: the second monitor is 0 - (-1280) = 1280 wide and 1080 - 56 =
  // 1024 high. 144 dpi over 96 gives 150 %.
  EXPECT_NE(report.find("display: 2 monitors; the system's scale, as at sign-in: 144 dpi (150 %)\n"
                        "  monitor 1 (primary): 1920x1080 at (0, 0), 144 dpi (150 %)\n"
                        "  monitor 2: 1280x1024 at (-1280, 56), 96 dpi (100 %)\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("no monitor a scale of its own"), std::string::npos);
  EXPECT_NE(report.find("stopped before the end: Esc was pressed\n"), std::string::npos);
  // "First" is difference 0, which no i686 test checked; "Second" is difference 1, which the
  // passing P.A checked against Windows' value.
  size_t differences = report.find("  First: the first\n    i686: not checked\n"
                                   "  Second: the second\n    i686: Windows' documented value (P.A)\n");
  ASSERT_NE(differences, std::string::npos) << report;
  EXPECT_EQ(report.find("x86_64: not checked"), std::string::npos) << "a build that did not run answers nothing";
  size_t totals = report.find("  i686: 1 passed, 1 failed, 0 skipped\n  x86_64: not run: a 32-bit Windows");
  EXPECT_GT(totals, differences);
  // A failure's text is split at its newlines, and each line is indented six spaces under the
  // test's outcome and time.
  size_t failed = report.find("Failed, or did not finish\n  i686 P.B: failed, 0 ms\n"
                              "      p.cpp:3: Expected 1\n      Which is 2\n");
  EXPECT_GT(failed, totals) << report;
  EXPECT_NE(report.find("The atlas's figures\n  target\tmethod\n"), std::string::npos);
}

// 120 dpi over 96 is 125 %. With monitorsOwnDpi false, a closing line says that each monitor uses
// the system's scale.
TEST(TestsReport, SaysWhereTheSystemGivesNoMonitorAScaleOfItsOwn) {
  SystemFacts facts;
  facts.systemDpi = 120;
  MonitorFacts only;
  only.right = 1024;
  only.bottom = 768;
  only.dpi = 120;
  only.primary = true;
  facts.monitors = {only};
  facts.monitorsOwnDpi = false;
  std::string report = TestsReport(facts, {}, {}, "", "");
  EXPECT_NE(report.find("display: 1 monitor; the system's scale, as at sign-in: 120 dpi (125 %)\n"
                        "  monitor 1 (primary): 1024x768 at (0, 0), 120 dpi (125 %)\n"
                        "  (this Windows gives no monitor a scale of its own: each is at the system's)\n"),
            std::string::npos)
      << report;
}

// A name that starts with "Windows 10" as a whole word becomes "Windows 11" from build 22000 on.
// Build 21999 keeps it, "Windows 100" does not match, server names and names already right are
// kept, and an empty name stays empty.
TEST(TestsReport, NamesWindows11ByItsBuild) {
  struct Case {
    const char *productName;
    unsigned long build;
    const char *named;
  };
  const Case cases[] = {
      {"Windows 10 Pro", 19045, "Windows 10 Pro"},
      {"Windows 10 Pro", 21999, "Windows 10 Pro"},
      {"Windows 10 Pro", 22000, "Windows 11 Pro"},
      {"Windows 10 Home 23H2", 22631, "Windows 11 Home 23H2"},
      {"Windows 10 Enterprise LTSC 2024", 26100, "Windows 11 Enterprise LTSC 2024"},
      {"Windows 10", 26100, "Windows 11"},
      {"Windows 11 Pro", 26100, "Windows 11 Pro"},  // should a later Windows name itself rightly
      {"Windows 100", 26100, "Windows 100"},
      {"Windows Server 2022 Datacenter", 20348, "Windows Server 2022 Datacenter"},
      {"Windows Server 2025 Standard", 26100, "Windows Server 2025 Standard"},
      {"Windows 7 Professional", 7601, "Windows 7 Professional"},
      {"", 22631, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(WindowsProductName(c.productName, c.build), c.named) << c.productName << ", build " << c.build;
}

// A build passes only when a test passed, none failed or was left unfinished, and every program
// started; a build where every test was skipped fails. A build with a reason not to run passes.
TEST(TestsReport, FailsABuildThatRanNoTestOrCouldNotRunASuite) {
  struct Case {
    const char *why;
    BuildResults build;
    bool passed;
  };
  const char *kNotStarted = "x86_64\\e2e_tests.exe could not be started: Access denied.";
  const Case cases[] = {
      {"a test passed", {"i686", {Record("P.A", Outcome::kPassed), Record("P.B", Outcome::kSkipped)}, ""}, true},
      {"a test failed", {"i686", {Record("P.A", Outcome::kPassed), Record("P.B", Outcome::kFailed)}, ""}, false},
      {"a test did not finish", {"i686", {Record("P.A", Outcome::kPassed), Record("P.B", Outcome::kUnfinished)}, ""},
       false},
      {"no test at all", {"i686", {}, ""}, false},
      {"every test skipped", {"i686", {Record("P.A", Outcome::kSkipped)}, ""}, false},
      {"a program that could not be started",
       {"i686", {Record("P.A", Outcome::kPassed)}, "", {kNotStarted}}, false},
      {"not meant to run here", {"x86_64", {}, "a 32-bit Windows runs no 64-bit program"}, true},
  };
  for (const Case &c : cases) EXPECT_EQ(BuildPassed(c.build), c.passed) << c.why;

  BuildResults passed{"i686", {Record("P.A", Outcome::kPassed)}, ""};
  BuildResults notMeant{"x86_64", {}, "a 32-bit Windows runs no 64-bit program"};
  BuildResults empty{"x86_64", {}, ""};
  // The fourth field lists the programs that could not be started.
  BuildResults blocked{"x86_64", {}, "", {kNotStarted}};
  // The run needs every build to pass and at least one build to have run, so only not-run builds,
  // or no builds at all, fail.
  EXPECT_TRUE(RunPassed({passed, notMeant}));
  EXPECT_FALSE(RunPassed({notMeant})) << "no build ran";
  EXPECT_FALSE(RunPassed({}));
  EXPECT_FALSE(RunPassed({passed, empty}));
  EXPECT_FALSE(RunPassed({passed, blocked}));

  // The blocked build's zero totals are marked as failing, with the start error beneath them.
  std::string report = TestsReport(SystemFacts(), {passed, blocked}, {}, "", "");
  EXPECT_NE(report.find("  x86_64: 0 passed, 0 failed, 0 skipped; no test ran, which fails the build\n"
                        "    x86_64\\e2e_tests.exe could not be started: Access denied.\n"),
            std::string::npos)
      << report;
}

// At zero untied processes the sentence is left out; otherwise it opens with the count.
TEST(TestsReport, SaysWhenTheRunsProcessesCouldNotBeTiedToIt) {
  BuildResults passed{"i686", {Record("P.A", Outcome::kPassed)}, ""};
  SystemFacts facts;
  EXPECT_EQ(TestsReport(facts, {passed}, {}, "", "").find("could not be tied"), std::string::npos);
  facts.untied = 2;
  std::string report = TestsReport(facts, {passed}, {}, "", "");
  EXPECT_NE(report.find("\n2 of the processes the run started could not be tied to it (it ran inside another "
                        "program's job, which takes no other and lets none leave): each was ended on its own, "
                        "what they started in turn was out of its reach\n"),
            std::string::npos)
      << report;
}

// The system is lower-cased, spaces become dashes and the parentheses go: "Wine 10.0 (wm)" gives
// "wine-10.0-wm".
TEST(TestsReport, IsNamedBySystemAndDate) {
  EXPECT_EQ(ReportName("Windows 10.0.22631", "2026-12-15"), "lumipane-tests-windows-10.0.22631-2026-12-15.txt");
  EXPECT_EQ(ReportName("Wine 10.0 (wm)", "2026-12-15"), "lumipane-tests-wine-10.0-wm-2026-12-15.txt");
}

// Case folded by the C library's Unicode tables, as the launcher folds it
// by the system's on Windows.
const locale_t kUtf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", 0);
// Scrubbed is given its upper-casing as a parameter; here towupper_l under a C.UTF-8 locale does
// it code point by code point.
char32_t Upper(char32_t c) {
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), kUtf8));
}

// Matching ignores case, and the longer temp path wins over the profile path it contains. Secrets
// marked true match only as whole words, so "Annex" stays. A two-character secret is not replaced,
// even inside "abc".
TEST(TestsReport, LeavesOutWhatIsPrivate) {
  std::vector<PrivateText> privates = {{"Ann", "<user>", true},
                                       {"C:\\Users\\Ann\\AppData\\Local\\Temp", "<temp>"},
                                       {"C:\\Users\\Ann", "<profile>"},
                                       {"Bank - Mail", "<a window of another program>"},
                                       {"ab", "<too short>"}};
  EXPECT_EQ(Scrubbed("c:\\users\\ann\\appdata\\local\\temp\\lumipane-tests\\x.bmp; C:\\Users\\Ann\\x; "
                     "ANN said; Annex; the window \"Bank - Mail\"; abc",
                     privates, Upper),
            "<temp>\\lumipane-tests\\x.bmp; <profile>\\x; <user> said; Annex; the window "
            "\"<a window of another program>\"; abc");
}

// Names and titles in other scripts, in another case than the system gave
// them, go too; a word of those scripts is a word.
TEST(TestsReport, LeavesOutWhatIsPrivateInEveryScriptAndCase) {
  struct Case {
    PrivateText secret;
    const char *text;
    const char *scrubbed;
  };
  // Upper-case accented Greek and Cyrillic still match. Letters such as ë and é and Chinese
  // characters count inside a word, so "Zoëlle", "Élodieé" and "王芳芳" keep their text, and so does
  // "restart". The stray bytes around BANK are copied unchanged.
  const Case cases[] = {
      {{"Τράπεζα – Λογαριασμός", "<title>"}, "the window \"ΤΡΆΠΕΖΑ – ΛΟΓΑΡΙΑΣΜΌΣ\" answered",
       "the window \"<title>\" answered"},
      {{"Почта — Входящие", "<title>"}, "почта — входящие (2)", "<title> (2)"},
      {{"Zoë", "<user>", true}, "ZOË said; Zoëlle said; zoë.", "<user> said; Zoëlle said; <user>."},
      {{"Élodie", "<user>", true}, "C:\\Users\\éLODIE\\x; Élodieé", "C:\\Users\\<user>\\x; Élodieé"},
      {{"王芳", "<user>", true}, "C:\\Users\\王芳\\x; 王芳芳", "C:\\Users\\<user>\\x; 王芳芳"},
      {{"C:\\Users\\ANNMAR~1\\AppData\\Local\\Temp", "<temp>"}, "c:\\users\\annmar~1\\appdata\\local\\temp\\x",
       "<temp>\\x"},
      // A title is left out where it stands as words of its own.
      {{"Start", "<title>", true}, "could not restart; \"START\"", "could not restart; \"<title>\""},
      // Bytes that are not UTF-8 pass through unchanged around a match.
      {{"Bank", "<title>"}, "\xff\xe2\x82" "BANK\xc3", "\xff\xe2\x82<title>\xc3"},
  };
  for (const Case &c : cases) EXPECT_EQ(Scrubbed(c.text, {c.secret}, Upper), c.scrubbed) << c.text;
}

// A text is looked at once: what stands for one secret is not taken for
// another, and at each place the longest secret goes first.
TEST(TestsReport, LeavesOutEachPlaceOnce) {
  // "Ann" matches at the start and the longer "ann lee" wins where it stands. The "<user>" just
  // written is not scanned again, so its "user" is not replaced.
  std::vector<PrivateText> privates = {{"Ann", "<user>", true}, {"user", "<title>"}, {"Ann Lee", "<name>"}};
  EXPECT_EQ(Scrubbed("Ann; ann lee; USER", privates, Upper), "<user>; <name>; <title>");
}

// atlas is -1 when no flag decides it, 0 for off and 1 for on. --yes alone stops the asking and
// turns the atlas off unless --atlas is also given; --no-atlas turns it off and still asks. Empty
// pieces in --builds are dropped.
TEST(TestsOptions, ReadsTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool ask;
    int atlas;
    std::string filter;
    std::vector<std::string> builds;
    std::string error;
  };
  const Case cases[] = {
      {{}, true, -1, "", {}, ""},
      {{"--yes"}, false, 0, "", {}, ""},
      {{"--yes", "--atlas"}, false, 1, "", {}, ""},
      {{"--no-atlas"}, true, 0, "", {}, ""},
      {{"--builds=x86_64", "--gtest_filter=Probe.*:Ring.*"}, true, -1, "Probe.*:Ring.*", {"x86_64"}, ""},
      {{"--builds=i686,,x86_64"}, true, -1, "", {"i686", "x86_64"}, ""},
      {{"--builds="}, true, -1, "", {}, "--builds names no build"},
      {{"--atlass"}, true, -1, "", {}, "unknown argument --atlass"},
  };
  for (const Case &c : cases) {
    TestsOptions o = ReadTestsOptions(c.args);
    std::string line;
    for (const std::string &a : c.args) line += a + " ";
    EXPECT_EQ(o.ask, c.ask) << line;
    EXPECT_EQ(o.atlas, c.atlas) << line;
    EXPECT_EQ(o.filter, c.filter) << line;
    EXPECT_EQ(o.builds, c.builds) << line;
    EXPECT_EQ(o.error, c.error) << line;
  }
  EXPECT_TRUE(ReadTestsOptions({"/?"}).help);
}

}  // namespace

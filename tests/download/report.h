// The report that the tests' download writes for the user to send back:
// what the system is, how every test went on each build, and first of all,
// for each known Wine difference, which value this system gave. Free of the
// window system, so that it is unit-tested natively.
#pragma once

#include <string>
#include <vector>

#include "tests/download/results.h"

// What the launcher found out about the system, before the run.
struct SystemFacts {
  std::string version;   // the tests' own version
  std::string system;    // "Windows 10.0.22631", "Wine 10.0"
  std::string product;   // "Windows 11 Pro 23H2"; "" where not known
  std::string mode;      // under Wine: "virtual desktop" or "default mode"; "" on Windows
  std::string date;      // "2026-12-15"
  unsigned dpi = 96;     // the primary monitor's
  long width = 0, height = 0;  // the primary monitor's, in pixels
  int monitors = 1;
  bool windowsValues = false;  // LUMIPANE_WINDOWS_VALUES=1: no Wine value taken anywhere
  // Found during the run: how many of the processes it started its job
  // could not take (it ran inside another program's job that takes no
  // other and lets none leave, as before Windows 8).
  size_t untied = 0;
};

// One build's suites, as their results files gave them.
struct BuildResults {
  std::string build;  // "i686", "x86_64"
  std::vector<TestRecord> tests;
  std::string notRun;  // why the build did not run at all; "" where it did
  // Why some of its suites could not be run (a test program that could not
  // be started or could not list its tests), in the system's words; a
  // failure of the build.
  std::vector<std::string> cannotRun;
};

// Whether a build that ran passed: every suite could be run, some test ran
// (was neither skipped nor left out), and none failed or was left
// unfinished. A build with notRun set passes: it was not meant to run.
bool BuildPassed(const BuildResults &build);
// Whether the whole run passed: every build passed, and one of them ran.
bool RunPassed(const std::vector<BuildResults> &builds);

struct KnownDifference {
  const char *name;  // "PrintAcrossProcesses"
  const char *what;
};

// Which value the tests that checked difference index gave on one build:
// "Windows' documented value", "Wine's value", "differs from the
// documentation", "differs from Wine's measured value" or "not checked",
// and the tests that say so, in brackets.
std::string DifferenceAnswer(const std::vector<TestRecord> &tests, int index);

// The whole report; atlas is the atlas's figures ("" where it was not
// made), stopped why the run was stopped ("" where it ran through).
std::string TestsReport(const SystemFacts &facts, const std::vector<BuildResults> &builds,
                        const std::vector<KnownDifference> &differences, const std::string &atlas,
                        const std::string &stopped);

// "lumipane-tests-windows-10.0.22631-2026-12-15.txt"
std::string ReportName(const std::string &system, const std::string &date);

// A text that must not leave the machine (the user's name, a folder
// outside the program's, another program's window title), and what it is
// shown as instead; a word is replaced only where it stands alone.
struct PrivateText {
  std::string text;
  std::string shownAs;
  bool word = false;
};
// text with each private text replaced, ignoring case; texts of fewer than
// three characters are left, as they would blot out ordinary words.
std::string Scrubbed(const std::string &text, std::vector<PrivateText> privates);

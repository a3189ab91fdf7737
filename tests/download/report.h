// The report that the tests' download writes for the user to send back:
// what the system is, how every test went on each build, and first of all,
// for each known Wine difference, which value this system gave. Free of the
// window system, so that it is unit-tested natively.
#pragma once

#include <string>
#include <vector>

#include "tests/download/results.h"

// One monitor: its rectangle on the desktop, in pixels, and its scale.
struct MonitorFacts {
  long left = 0, top = 0, right = 0, bottom = 0;
  unsigned dpi = 96;
  bool primary = false;
};

// What the launcher found out about the system, before the run.
struct SystemFacts {
  std::string version;   // the tests' own version
  std::string system;    // "Windows 10.0.22631", "Wine 10.0"
  std::string product;   // "Windows 11 Pro 23H2"; "" where not known
  std::string mode;      // under Wine: "virtual desktop" or "default mode"; "" on Windows
  std::string date;      // "2026-12-15"
  // The system's scale, which programs that are not aware of monitors' own
  // are drawn at: the primary monitor's as it was at sign-in.
  unsigned systemDpi = 96;
  std::vector<MonitorFacts> monitors;
  // Whether the system tells each monitor's own scale (Windows 8.1 on);
  // before, every monitor is at the system's.
  bool monitorsOwnDpi = true;
  bool windowsValues = false;  // LUMIPANE_WINDOWS_VALUES=1: no Wine value taken anywhere
  // Found during the run: how many of the processes it started its job
  // could not take (it ran inside another program's job that takes no
  // other and lets none leave, as before Windows 8).
  size_t untied = 0;
};

// The product's name as the user knows it: the registry's ProductName
// ("Windows 10 Pro") names Windows 11 "Windows 10" too; build 22000 and
// later are Windows 11.
std::string WindowsProductName(const std::string &productName, unsigned long build);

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
// How case is ignored: a character (a Unicode code point) in the one case
// that all its cases share. The system's own table on Windows, so that a
// title in Greek or Cyrillic is matched as the system compares it.
typedef char32_t (*CaseFold)(char32_t);
// text with each private text replaced where it stands in any case, the
// longest first at each place. Texts of fewer than three bytes are left,
// as they would blot out ordinary words; a name of two Chinese letters
// (six bytes) still goes. Both are UTF-8; a byte that is not is taken as a
// character of its own.
std::string Scrubbed(const std::string &text, std::vector<PrivateText> privates, CaseFold fold);

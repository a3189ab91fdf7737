// The tests' launcher's command line, read without the window system so
// that its rules are unit-tested natively.
#pragma once

#include <string>
#include <vector>

struct TestsOptions {
  bool ask = true;     // say what will happen and wait for the user's go
  int atlas = -1;      // -1: ask; 0: no; 1: yes
  std::string filter;  // passed to the suites as --gtest_filter
  std::vector<std::string> builds;  // empty: every build the system runs
  bool help = false;
  std::string error;  // what was wrong with the command line
};

// The arguments after the program's name. Without asking, the atlas is
// made only where --atlas asks for it.
TestsOptions ReadTestsOptions(const std::vector<std::string> &args);

extern const char kTestsUsage[];

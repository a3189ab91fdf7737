// The atlas program's command line, read without the window system so that
// its rules are unit-tested natively.
#pragma once

#include <string>
#include <vector>

enum class DisplayChoice { kScreen, kX };

struct AtlasOptions {
  bool ask = true;                      // say what will happen and wait for the user's go
  DisplayChoice display = DisplayChoice::kScreen;
  std::vector<std::string> only;        // the targets to measure; empty: all
  std::string folder;                   // "" for a dated one beside the program
  bool help = false;
  std::string error;                    // what was wrong with the command line
};

// The arguments after the program's name.
AtlasOptions ReadOptions(const std::vector<std::string> &args);

extern const char kAtlasUsage[];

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

// Where the atlas goes when its folder could not be made or written
// (whyNot, the system's words): a folder the user named stays the user's
// choice, so the run does not start, and the message names a folder that
// can be written (writable); the dated folder beside the program gives way
// to the same name in writable, and the message says so before the run.
struct FolderRefusal {
  std::string instead;  // the folder to write to instead; "" where the run does not start
  std::string message;
};
FolderRefusal RefuseFolder(const std::string &folder, bool named, const std::string &whyNot,
                           const std::string &writable);

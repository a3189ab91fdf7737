// The atlas program's command line.
#include <gtest/gtest.h>

#include "atlas/options.h"

namespace {

struct Case {
  std::vector<std::string> args;
  bool ask;
  DisplayChoice display;
  std::vector<std::string> only;
  std::string folder;
  bool error;
};

TEST(AtlasOptions, ReadsEachForm) {
  const Case cases[] = {
      {{}, true, DisplayChoice::kScreen, {}, "", false},
      {{"--yes", "C:\\atlas"}, false, DisplayChoice::kScreen, {}, "C:\\atlas", false},
      {{"--display=x11", "--only=hung,notepad", "out"}, true, DisplayChoice::kX, {"hung", "notepad"}, "out", false},
      {{"--only=pattern,,child,"}, true, DisplayChoice::kScreen, {"pattern", "child"}, "", false},
      {{"--display=screen"}, true, DisplayChoice::kScreen, {}, "", false},
      {{"--display=gl"}, true, DisplayChoice::kScreen, {}, "", true},
      {{"--only="}, true, DisplayChoice::kScreen, {}, "", true},
      {{"--fast"}, true, DisplayChoice::kScreen, {}, "", true},
      {{"one", "two"}, true, DisplayChoice::kScreen, {}, "one", true},
  };
  for (const Case &c : cases) {
    AtlasOptions o = ReadOptions(c.args);
    std::string line;
    for (const std::string &a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(o.ask, c.ask);
    EXPECT_EQ(o.display, c.display);
    EXPECT_EQ(o.only, c.only);
    EXPECT_EQ(o.folder, c.folder);
    EXPECT_EQ(!o.error.empty(), c.error) << o.error;
  }
}

TEST(AtlasOptions, HelpIsAskedForInEachUsualWay) {
  for (const char *arg : {"--help", "-h", "/?"}) EXPECT_TRUE(ReadOptions({arg}).help) << arg;
}

// A folder the user named is not replaced: the run does not start, and the
// message names the system's reason and a folder that can be written.
TEST(AtlasOptions, ANamedFolderThatCannotBeWrittenStopsTheRun) {
  FolderRefusal r = RefuseFolder("D:\\atlas", true, "Access is denied. (5)", "C:\\Users\\me\\Documents");
  EXPECT_EQ(r.instead, "");
  EXPECT_EQ(r.message,
            "cannot write into the folder D:\\atlas: Access is denied. (5); name one that can be "
            "written, such as one in C:\\Users\\me\\Documents");
}

// The dated folder beside the program moves, under its own name, into the
// folder that can be written, and the message says where.
TEST(AtlasOptions, TheDatedFolderMovesToOneThatCanBeWritten) {
  FolderRefusal r = RefuseFolder("C:\\Program Files (x86)\\Lumipane\\atlas-2026-01-02-030405", false,
                                 "Access is denied. (5)", "C:\\Users\\me\\Documents");
  EXPECT_EQ(r.instead, "C:\\Users\\me\\Documents\\atlas-2026-01-02-030405");
  EXPECT_EQ(r.message,
            "the folder beside this program cannot be written (C:\\Program Files "
            "(x86)\\Lumipane\\atlas-2026-01-02-030405: Access is denied. (5)); the atlas goes to "
            "C:\\Users\\me\\Documents\\atlas-2026-01-02-030405 instead");
}

}  // namespace

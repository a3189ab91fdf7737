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

}  // namespace

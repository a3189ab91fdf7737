// The console's input mode for a run: QuickEdit off, the rest as it was.
#include <gtest/gtest.h>

#include "borrow/console.h"

namespace {

TEST(ConsoleMode, QuickEditOffEverythingElseKept) {
  const struct {
    unsigned long mode, forTheRun;
    const char *what;
  } cases[] = {
      {0x01F7, 0x01B7, "the Windows 10 console's default: QuickEdit and insert on"},
      {0x01B7, 0x01B7, "QuickEdit already off"},
      {0x00E0, 0x00A0, "insert mode kept"},
      {0x0217, 0x0297, "no extended flags: they are added, so that QuickEdit is taken as off"},
      {0x0000, 0x0080, "nothing on"},
  };
  for (const auto &c : cases) EXPECT_EQ(ModeForTheRun(c.mode), c.forTheRun) << c.what;
}

}  // namespace

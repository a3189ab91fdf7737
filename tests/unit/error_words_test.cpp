// How the atlas names a system error.
#include <gtest/gtest.h>

#include "borrow/error_words.h"

namespace {

TEST(AtlasErrors, TheSystemsWordsOnOneLineWithTheNumberAfter) {
  const struct {
    const char *message;
    unsigned long error;
    const char *text;
  } cases[] = {
      {"The system cannot find the path specified.\r\n", 3,
       "The system cannot find the path specified. (3)"},
      {"  Access is denied. \r\n", 5, "Access is denied. (5)"},
      {"The first line,\r\nand the second.\r\n", 87, "The first line, and the second. (87)"},
      {"", 1234, "error 1234"},      // the system has no words for it
      {"\r\n", 4294967295ul, "error 4294967295"},
  };
  for (const auto &c : cases) EXPECT_EQ(ErrorText(c.message, c.error), c.text) << c.error;
}

}  // namespace

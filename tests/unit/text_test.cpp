// The text edits the programs' files need.
#include "borrow/text.h"

#include <gtest/gtest.h>

// Each occurrence gets the mark, so two line ends in a row get two. Text without the character
// comes back unchanged.
TEST(MarkedBefore, PutsTheMarkBeforeEachAndNothingElse) {
  struct Case {
    const char *text;
    char each, mark;
    const char *expected;
  } cases[] = {
      {"a\nb\n", '\n', '\r', "a\r\nb\r\n"},
      {"\n\n", '\n', '\r', "\r\n\r\n"},
      {"", '\n', '\r', ""},
      {"no line end", '\n', '\r', "no line end"},
      {"a|b|", '|', '\\', "a\\|b\\|"},
  };
  for (const Case &c : cases) EXPECT_EQ(MarkedBefore(c.text, c.each, c.mark), c.expected) << c.text;
}

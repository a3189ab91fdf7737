// The formatter behaves as the system's wsprintfA does for the conversions
// the program uses.
#include "core/text_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Formats into a 256-byte buffer and checks that the returned length equals the text's length up
// to its terminator.
template <typename... Args>
std::string Format(const char *format, Args... args) {
  char out[256];
  size_t length = FormatText(out, sizeof out, format, args...);
  EXPECT_EQ(length, std::string(out).size());
  return out;
}

TEST(FormatText, ConvertsLikeWsprintf) {
  EXPECT_EQ(Format("%d", 0), "0");
  EXPECT_EQ(Format("%d,%d", -5, 1234567), "-5,1234567");
  // The most negative int is written as -2147483647 - 1 because the literal 2147483648 does not
  // fit in an int.
  EXPECT_EQ(Format("%d", -2147483647 - 1), "-2147483648");
  EXPECT_EQ(Format("%lu", 4294967295u), "4294967295");
  EXPECT_EQ(Format("%lX", 0xBEEFu), "BEEF");
  EXPECT_EQ(Format("%lX", 0u), "0");
  EXPECT_EQ(Format("[%s]", "text"), "[text]");
  EXPECT_EQ(Format("[%s]", ""), "[]");
  EXPECT_EQ(Format("100%%"), "100%");
}

TEST(FormatText, WidthPadsWithBlanksPrecisionWithZeros) {
  // Precision 8 pads the six digits to eight with zeros, then width 9 adds one blank.
  EXPECT_EQ(Format("%9.8lX", 0xFFFFFFu), " 00FFFFFF");
  EXPECT_EQ(Format("%10.8lX", 0x1234u), "  00001234");
  EXPECT_EQ(Format("%8.8lX", 0xFFFFFFFFu), "FFFFFFFF");
  EXPECT_EQ(Format("%5d", -42), "  -42");
  EXPECT_EQ(Format("%.4d", -42), "-0042");
  EXPECT_EQ(Format("%2d", 12345), "12345");  // a width never cuts
  EXPECT_EQ(Format("%6s", "ab"), "    ab");
}

TEST(FormatText, StopsAtTheBufferAndTerminates) {
  char out[8];
  memset(out, 'x', sizeof out);
  // Eight bytes hold seven characters and the terminator. The 7 counts what was written, not the
  // 12 the whole text needs.
  EXPECT_EQ(FormatText(out, sizeof out, "%s-%d", "abcdef", 12345), 7u);
  EXPECT_STREQ(out, "abcdef-");
  char one[1] = {'x'};
  EXPECT_EQ(FormatText(one, 1, "%d", 7), 0u);
  EXPECT_EQ(one[0], '\0');
}

TEST(FormatText, UnknownConversionEndsTheText) {
  // Text before the unknown %q stays and nothing after it is written; a lone % at the end does the
  // same.
  EXPECT_EQ(Format("ab%qcd"), "ab");
  EXPECT_EQ(Format("ab%"), "ab");
}

}  // namespace

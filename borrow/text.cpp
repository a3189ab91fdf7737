/*
 * Copies text with mark inserted before each occurrence of each.
 */
#include "borrow/text.h"

std::string MarkedBefore(const std::string &text, char each, char mark) {
  std::string out;
  for (char c : text) {
    if (c == each) out += mark;
    out += c;
  }
  return out;
}

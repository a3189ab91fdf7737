#include "borrow/error_words.h"

std::string ErrorText(const std::string &message, unsigned long error) {
  // The system's words on one line: its line breaks become spaces.
  std::string words;
  for (char c : message) {
    bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!space)
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  if (words.empty()) return "error " + std::to_string(error);
  return words + " (" + std::to_string(error) + ")";
}

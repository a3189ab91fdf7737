// Text edits the programs' files need; no window system, so unit-tested
// natively.
#pragma once

#include <string>

// text with mark put before each `each`: "\r" before each "\n" for a
// Windows text file, "\\" before each "|" in a Markdown table's cell.
std::string MarkedBefore(const std::string &text, char each, char mark);

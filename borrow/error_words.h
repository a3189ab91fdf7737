// How a program that borrows the desktop names a system error: the
// system's own words, trimmed, and the number after them for a search.
// ErrorText needs no window system, so that it is unit-tested natively.
#pragma once

#include <string>

// message as the system gives it (with its line end), or "" where the
// system has no words for error: "Access is denied. (5)", "error 1234".
std::string ErrorText(const std::string &message, unsigned long error);

// What the system says error means, so: "Access is denied. (5)".
std::string SystemMessage(unsigned long error);

// Text between this program and the system: the program's own strings,
// paths among them, are UTF-8, so that a folder named in any script works
// whatever the system's code page; the system is asked through its wide
// calls.
#pragma once

#include <string>
#include <vector>

std::wstring Widen(const std::string &utf8);
std::string Utf8(const std::wstring &text);

// The arguments after the program's name, as UTF-8: the ANSI ones lose a
// folder's name in another script.
std::vector<std::string> CommandArguments();

// An environment variable's value as UTF-8 (a folder's name among them, as
// TEMP or USERPROFILE); "" where it is not set.
std::string EnvironmentValue(const char *name);

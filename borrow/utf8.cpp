/*
 * Converts between UTF-8 and UTF-16, each conversion sized by a first call that measures and a
 * second that fills. Command arguments and environment values are read through the wide calls.
 */
#include "borrow/utf8.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

std::wstring Widen(const std::string &utf8) {
  int length = static_cast<int>(utf8.size());
  int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  // A failed or empty conversion measures 0 or less and gives an empty string without a second
  // call.
  std::wstring wide(static_cast<size_t>(wideLength > 0 ? wideLength : 0), L'\0');
  if (wideLength > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, &wide[0], wideLength);
  return wide;
}

std::string Utf8(const std::wstring &text) {
  int length = static_cast<int>(text.size());
  int utf8Length = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(utf8Length > 0 ? utf8Length : 0), '\0');
  if (utf8Length > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &utf8[0], utf8Length, nullptr, nullptr);
  return utf8;
}

std::vector<std::string> CommandArguments() {
  int count = 0;
  wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  // Starts at 1, past the program's name.
  for (int i = 1; wide && i < count; ++i) args.push_back(Utf8(wide[i]));
  if (wide) LocalFree(wide);
  return args;
}

std::string EnvironmentValue(const char *name) {
  std::wstring wideName = Widen(name);
  DWORD length = GetEnvironmentVariableW(wideName.c_str(), 0, 0);
  if (!length) return "";
  std::wstring value(length, L'\0');
  length = GetEnvironmentVariableW(wideName.c_str(), &value[0], length);
  // On success the count excludes the null and is below the buffer's size; a failure (0) or a
  // larger count leaves the value empty.
  value.resize(length < value.size() ? length : 0);
  return Utf8(value);
}

#include "borrow/console.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) {
  if (previous_) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
  if (previous_) SetConsoleOutputCP(previous_);
}

/*
 * Saves the output code page and the input mode, sets UTF-8 output and QuickEdit off for the run,
 * and the destructor restores each one it saved.
 */
#include "borrow/console.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

static_assert(kQuickEditMode == ENABLE_QUICK_EDIT_MODE && kExtendedFlags == ENABLE_EXTENDED_FLAGS,
              "the console's own mode bits");

ConsoleForTheRun::ConsoleForTheRun()
    : codePage_(GetConsoleOutputCP()), input_(GetStdHandle(STD_INPUT_HANDLE)), inputMode_(0) {
  if (codePage_) SetConsoleOutputCP(CP_UTF8);
  DWORD mode = 0;
  // An input that is not a console's fails here; a zero input_ tells the destructor to leave it
  // alone.
  if (!GetConsoleMode(input_, &mode)) {
    input_ = 0;
    return;
  }
  inputMode_ = mode;
  SetConsoleMode(input_, ModeForTheRun(mode));
}

ConsoleForTheRun::~ConsoleForTheRun() {
  if (input_) SetConsoleMode(input_, inputMode_);
  if (codePage_) SetConsoleOutputCP(codePage_);
}

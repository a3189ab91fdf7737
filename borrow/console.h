// What the console programs that borrow the desktop (the atlas, the tests'
// launcher) do around their run: the console made to show UTF-8 and kept
// from freezing the run, and the command line read into the program's
// options.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "borrow/utf8.h"

// The console's input mode bits that QuickEdit takes (windows.h's values):
// with QuickEdit on, a click in the console starts a selection, and every
// line printed waits until the selection ends; the console takes the
// QuickEdit (and insert) bit only together with the extended flags bit.
const unsigned long kQuickEditMode = 0x0040;  // ENABLE_QUICK_EDIT_MODE
const unsigned long kExtendedFlags = 0x0080;  // ENABLE_EXTENDED_FLAGS

// The input mode for the run: the console's own, QuickEdit off, so that a
// click in it (the user's, or a test's input landing there) cannot hold the
// run while the watch keeps the Esc that would end the selection.
inline unsigned long ModeForTheRun(unsigned long mode) {
  return (mode | kExtendedFlags) & ~kQuickEditMode;
}

// The console as the run needs it while this lives, and as it was after:
// what the program prints is UTF-8, as its paths are (output to a file or a
// pipe is UTF-8 alike), and its input has QuickEdit off. A console whose
// mode came without the extended flags bit did not say whether QuickEdit
// was on: it is left off.
class ConsoleForTheRun {
 public:
  ConsoleForTheRun();
  ~ConsoleForTheRun();
  ConsoleForTheRun(const ConsoleForTheRun &) = delete;
  ConsoleForTheRun &operator=(const ConsoleForTheRun &) = delete;

 private:
  unsigned codePage_;  // 0 without a console
  void *input_;        // the console's input; 0 where the input is not a console's
  unsigned long inputMode_;
};

// The options read from the command line (read gives them, with help and
// error): --help prints usage and gives helpCode; options in error are
// printed after the program's name, with usage, and give failCode; else
// the program's exit code is run(options).
template <class Options, class Run>
int RunWithOptions(Options (*read)(const std::vector<std::string> &), const char *program,
                   const char *usage, int helpCode, int failCode, Run run) {
  Options options = read(CommandArguments());
  if (options.help) {
    fputs(usage, stdout);
    return helpCode;
  }
  if (!options.error.empty()) {
    fprintf(stderr, "%s: %s\n%s", program, options.error.c_str(), usage);
    return failCode;
  }
  return run(options);
}

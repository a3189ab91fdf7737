// What the console programs that borrow the desktop (the atlas, the tests'
// launcher) do around their run: the console made to show UTF-8, and the
// command line read into the program's options.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "borrow/utf8.h"

// What the program prints is UTF-8, as its paths are: the console shows it
// so while this lives, and as it was after. Output to a file or a pipe is
// UTF-8 alike.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console &) = delete;
  Utf8Console &operator=(const Utf8Console &) = delete;

 private:
  unsigned previous_;  // 0 without a console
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

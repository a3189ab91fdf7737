/*
 * Reads the launcher's arguments into a TestsOptions, one at a time, so that a later argument of
 * the same kind overrides an earlier one. An unknown argument leaves its message in error, and
 * reading goes on. Once every argument is read, an atlas still left to ask about is turned off
 * when the user is not to be asked.
 */
#include "tests/download/options.h"

#include <string.h>

namespace {

const char kFilter[] = "--gtest_filter=";
const char kBuilds[] = "--builds=";

bool StartsWith(const std::string &text, const char *prefix) {
  return text.compare(0, strlen(prefix), prefix) == 0;
}

std::vector<std::string> Listed(const std::string &list) {
  std::vector<std::string> items;
  // The added comma lets the loop take the last item like the others. Empty items, as in
  // "i686,,x86_64", are dropped, so "--builds=," yields no build and sets the error below.
  std::string rest = list + ",";
  for (size_t at = 0, comma; (comma = rest.find(',', at)) != std::string::npos; at = comma + 1)
    if (comma > at) items.push_back(rest.substr(at, comma - at));
  return items;
}

}  // namespace

const char kTestsUsage[] =
    "usage: lumipane-tests [--yes] [--atlas|--no-atlas] [--builds=i686,x86_64] [--gtest_filter=PATTERN]\n"
    "  --yes            start without asking (and without the atlas unless --atlas)\n"
    "  --atlas          make the atlas too, after the suites\n"
    "  --no-atlas       make no atlas, and do not ask about it\n"
    "  --builds=...     only these builds\n"
    "  --gtest_filter=  only the tests the pattern names\n"
    "  --help           this text\n";

TestsOptions ReadTestsOptions(const std::vector<std::string> &args) {
  TestsOptions o;
  for (const std::string &arg : args) {
    if (arg == "--yes") {
      o.ask = false;
    } else if (arg == "--atlas" || arg == "--no-atlas") {
      o.atlas = arg == "--atlas";
    } else if (StartsWith(arg, kFilter)) {
      o.filter = arg.substr(strlen(kFilter));
    } else if (StartsWith(arg, kBuilds)) {
      o.builds = Listed(arg.substr(strlen(kBuilds)));
      if (o.builds.empty()) o.error = "--builds names no build";
    } else if (arg == "--help" || arg == "-h" || arg == "/?") {
      o.help = true;
    } else {
      o.error = "unknown argument " + arg;
    }
  }
  // This runs after the loop, so "--atlas --yes" and "--yes --atlas" both keep the atlas, and
  // "--yes" alone turns it off.
  if (o.atlas < 0 && !o.ask) o.atlas = 0;
  return o;
}

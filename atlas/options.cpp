#include "atlas/options.h"

const char kAtlasUsage[] =
    "usage: lumipane-atlas [--yes] [--display=screen|x11] [--only=TARGET,...] [FOLDER]\n"
    "  Makes the capture atlas of this system: drives the panel (lumipane.exe, beside\n"
    "  this program) through every capture method against windows of nine kinds, and\n"
    "  writes atlas.tsv, atlas.md and the picture into FOLDER, or into a dated folder\n"
    "  beside this program.\n"
    "  --yes              start without asking\n"
    "  --display=x11      read what the display showed from the X display (under Wine,\n"
    "                     with ImageMagick's import); the screen DC otherwise\n"
    "  --only=a,b         only these targets: pattern, child, alpha, colour-key,\n"
    "                     update-layered, half-covered, half-off-screen, hung, notepad\n";

namespace {

const char kOnly[] = "--only=";
const char kDisplay[] = "--display=";

bool Starts(const std::string &arg, const char *prefix, std::string *rest) {
  std::string p = prefix;
  if (arg.compare(0, p.size(), p) != 0) return false;
  *rest = arg.substr(p.size());
  return true;
}

std::vector<std::string> CommaList(const std::string &text) {
  std::vector<std::string> items;
  size_t begin = 0;
  for (;;) {
    size_t end = text.find(',', begin);
    std::string item = text.substr(begin, end == std::string::npos ? end : end - begin);
    if (!item.empty()) items.push_back(item);
    if (end == std::string::npos) return items;
    begin = end + 1;
  }
}

}  // namespace

AtlasOptions ReadOptions(const std::vector<std::string> &args) {
  AtlasOptions o;
  std::string rest;
  for (const std::string &arg : args) {
    if (arg == "--yes") {
      o.ask = false;
    } else if (arg == "--help" || arg == "-h" || arg == "/?") {
      o.help = true;
    } else if (Starts(arg, kDisplay, &rest)) {
      if (rest == "x11")
        o.display = DisplayChoice::kX;
      else if (rest == "screen")
        o.display = DisplayChoice::kScreen;
      else
        o.error = "unknown display source \"" + rest + "\"";
    } else if (Starts(arg, kOnly, &rest)) {
      o.only = CommaList(rest);
      if (o.only.empty()) o.error = "--only names no target";
    } else if (arg.compare(0, 1, "-") == 0) {
      o.error = "unknown option \"" + arg + "\"";
    } else if (o.folder.empty()) {
      o.folder = arg;
    } else {
      o.error = "more than one folder: \"" + o.folder + "\" and \"" + arg + "\"";
    }
  }
  return o;
}

FolderRefusal RefuseFolder(const std::string &folder, bool named, const std::string &whyNot,
                           const std::string &writable) {
  FolderRefusal refusal;
  if (named) {
    refusal.message = "cannot write into the folder " + folder + ": " + whyNot +
                      "; name one that can be written, such as one in " + writable;
    return refusal;
  }
  refusal.instead = writable + "\\" + folder.substr(folder.find_last_of("\\/") + 1);
  refusal.message = "the folder beside this program cannot be written (" + folder + ": " + whyNot +
                    "); the atlas goes to " + refusal.instead + " instead";
  return refusal;
}

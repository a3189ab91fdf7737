// lumipane-atlas: the capture atlas of the system it runs on. It starts the
// panel beside it, makes windows of nine kinds one after the other, has the
// panel capture each by each of its six methods, and writes the figures,
// a Markdown page and one picture of every capture.
#include <stdio.h>
#include <string.h>
#include <time.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "atlas/measure.h"
#include "atlas/options.h"
#include "atlas/sheet.h"
#include "atlas/table.h"
#include "atlas/waits.h"
#include "borrow/answer.h"
#include "borrow/clipboard.h"
#include "borrow/console.h"
#include "borrow/error_words.h"
#include "borrow/files.h"
#include "borrow/given_back.h"
#include "borrow/kept_processes.h"
#include "borrow/system.h"
#include "borrow/utf8.h"
#include "borrow/watch.h"

namespace {

// Exit codes: the atlas was made; something failed; the user stopped it
// or did not start it.
const int kMade = 0, kFailed = 1, kStopped = 3;

// Rough times for the user's estimate: a cell, and the wait for a target
// to count as hung.
const int kCellSeconds = 1;
const int kHungSeconds = static_cast<int>(kHungAfterMs / 1000);

AtlasSystem ThisSystem(DisplayChoice display) {
  AtlasSystem system;
  system.bits = static_cast<int>(sizeof(void *) * 8);
  system.display = display == DisplayChoice::kX ? kXDisplay.name : kScreenDc.name;
  std::string wine = WineVersion();
  if (!wine.empty()) {
    system.name = "Wine " + wine;
    return system;
  }
  system.name = WindowsVersion();
  return system;
}

std::string DatedFolder() {
  time_t now = time(0);
  char name[64];
  strftime(name, sizeof name, "atlas-%Y-%m-%d-%H%M%S", localtime(&now));
  return BesideThisProgram(name);
}

// The folder made where it is not there yet, and written into (a file
// made and deleted) so that a folder that cannot be written says so before
// the run; 0, or the system's error. *made where this made it.
DWORD PrepareFolder(const std::string &folder, bool *made) {
  std::wstring path = Widen(folder);
  *made = CreateDirectoryW(path.c_str(), 0) != FALSE;
  if (!*made && GetLastError() != ERROR_ALREADY_EXISTS) return GetLastError();
  HANDLE probe = CreateFileW((path + L"\\atlas-write-test.tmp").c_str(), GENERIC_WRITE, 0, 0,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, 0);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    return 0;
  }
  DWORD error = GetLastError();
  if (*made) RemoveDirectoryW(path.c_str());
  *made = false;
  return error;
}

// The folder the atlas goes to, prepared; "" where there is none, *why
// saying so.
std::string ChooseFolder(const AtlasOptions &o, bool *made, std::string *why) {
  std::string folder = o.folder.empty() ? DatedFolder() : o.folder;
  DWORD error = PrepareFolder(folder, made);
  if (!error) return folder;
  FolderRefusal refusal =
      RefuseFolder(folder, !o.folder.empty(), SystemMessage(error), UsersOwnFolder());
  *why = refusal.message;
  if (refusal.instead.empty()) return "";
  printf("lumipane-atlas: %s\n", refusal.message.c_str());
  error = PrepareFolder(refusal.instead, made);
  if (!error) return refusal.instead;
  *why = "cannot write into the folder " + refusal.instead + ": " + SystemMessage(error);
  return "";
}

bool ChooseTargets(const AtlasOptions &o, std::vector<const AtlasTarget *> *targets,
                   std::string *why) {
  if (o.only.empty()) {
    for (size_t i = 0; i < kTargetCount; ++i) targets->push_back(&kTargets[i]);
    return true;
  }
  for (const std::string &name : o.only) {
    const AtlasTarget *found = 0;
    for (size_t i = 0; i < kTargetCount; ++i)
      if (name == kTargets[i].name) found = &kTargets[i];
    if (!found) {
      *why = "no target is called \"" + name + "\"";
      return false;
    }
    targets->push_back(found);
  }
  return true;
}

// Any Esc, or a hand on the mouse, stops the run: the atlas moves the
// cursor and clicks alone.
const WatchPolicy kAtlasWatch = {true, 0};

int EstimatedSeconds(const std::vector<const AtlasTarget *> &targets) {
  int seconds = 5;  // the panel's start and the end
  for (const AtlasTarget *t : targets)
    seconds += static_cast<int>(kMethodCount) * (kCellSeconds + (t->stopsAnswering ? kHungSeconds : 0));
  return seconds;
}

// Says what the run will do to the desktop and waits for Enter (go) or
// Esc (not now).
bool UserAgrees(size_t cells, int seconds) {
  printf("LUMIPANE atlas: %u cells, about %d seconds.\n"
         "While it runs it moves the mouse cursor, clicks the panel's buttons, opens and\n"
         "closes windows of its own and notepad, and uses the clipboard. At the end it\n"
         "puts back the cursor. Leave the mouse and the keyboard alone meanwhile: Esc,\n"
         "Ctrl+C, or moving or clicking the mouse, stops the run.\n"
         "%s"
         "Press Enter to start, Esc to cancel.\n",
         static_cast<unsigned>(cells), seconds, ClipboardNotice(cells).c_str());
  fflush(stdout);
  return UsersAnswer("") != 0;
}

// Printed, and in the console's title, which the taskbar shows too.
void ShowProgress(size_t number, size_t count, const AtlasCell &cell) {
  char line[256];
  snprintf(line, sizeof line, "cell %u of %u: %s, %s", static_cast<unsigned>(number),
           static_cast<unsigned>(count), cell.targetTitle.c_str(), cell.methodTitle.c_str());
  printf("%s\n", line);
  fflush(stdout);
  SetConsoleTitleW(Widen(line).c_str());
}

int Fail(const std::string &why) {
  fprintf(stderr, "lumipane-atlas: %s\n", why.c_str());
  return kFailed;
}

// Each target that could not be measured, once, from the cell where it
// could not on.
void SayWhatWasNotMeasured(const std::vector<AtlasCell> &cells) {
  std::string said;
  for (const AtlasCell &cell : cells) {
    if (cell.notMeasured.empty() || cell.target == said) continue;
    printf("lumipane-atlas: not measured: the %s, from %s on: %s\n", cell.targetTitle.c_str(),
           cell.methodTitle.c_str(), cell.notMeasured.c_str());
    said = cell.target;
  }
}

// The three files; false, saying which, where one could not be written.
bool WriteAtlas(const std::string &folder, const AtlasSystem &system, Measured &m,
                std::string *why) {
  SheetInput sheet;
  sheet.title = SystemLine(system) + ": what each capture method gives";
  sheet.cells = m.cells;
  sheet.displays.swap(m.displays);
  sheet.captures.swap(m.captures);
  std::string picture = SaveSheet(sheet, folder + "\\atlas");
  if (picture.empty()) {
    *why = "could not write the picture in " + folder;
    return false;
  }
  std::string pictureName = picture.substr(picture.find_last_of("\\/") + 1);
  if (!WriteWholeFile(folder + "\\atlas.tsv", AtlasTsv(system, m.cells)) ||
      !WriteWholeFile(folder + "\\atlas.md", AtlasMarkdown(system, m.cells, pictureName))) {
    *why = "could not write the figures in " + folder;
    return false;
  }
  printf("the atlas is in %s: atlas.tsv, atlas.md, %s\n", folder.c_str(), pictureName.c_str());
  return true;
}

// The measuring, with the panel started for it and closed after, and the
// desktop given back in between; why the atlas is not whole, or "".
std::string MeasureWithPanel(const AtlasOptions &o, const std::vector<const AtlasTarget *> &targets,
                             Measured *m) {
  TakenDesktop taken = TakeDesktop();
  PanelLink panel;
  std::string why;
  if (StartPanel(&panel, &why)) {
    const DisplaySource &display = o.display == DisplayChoice::kX ? kXDisplay : kScreenDc;
    *m = Measure(panel, targets, display, ShowProgress);
    why = m->failure;
  }
  GiveDesktopBack(taken, "lumipane-atlas");
  if (panel.driver.panel()) {
    DWORD panelCode = ClosePanel(&panel);
    if (why.empty() && panelCode != 0) why = "the panel exited with code " + std::to_string(panelCode);
  }
  return why;
}

// Makes the folder (so that one that cannot be written says so before the
// run), asks, measures, and writes the atlas unless the run was stopped or
// failed; a folder this run made stays only with an atlas in it.
int Run(const AtlasOptions &o) {
  std::vector<const AtlasTarget *> targets;
  std::string why;
  if (!ChooseTargets(o, &targets, &why)) return Fail(why);
  std::string panelPath = PanelPath();
  if (GetFileAttributesW(Widen(panelPath).c_str()) == INVALID_FILE_ATTRIBUTES)
    return Fail("there is no panel beside this program: " + panelPath + " is missing");
  bool madeFolder = false;
  std::string folder = ChooseFolder(o, &madeFolder, &why);
  if (folder.empty()) return Fail(why);
  if (o.ask && !UserAgrees(targets.size() * kMethodCount, EstimatedSeconds(targets))) {
    if (madeFolder) RemoveDirectoryW(Widen(folder).c_str());
    printf("lumipane-atlas: not started\n");
    return kStopped;
  }
  if (!StartKeepingProcesses(TheirChildren::kLeftOut) || !StartWatch(kAtlasWatch)) {
    DWORD error = GetLastError();
    if (madeFolder) RemoveDirectoryW(Widen(folder).c_str());
    return Fail("cannot watch the run: " + SystemMessage(error));
  }

  // The panel's first start may be held while Windows examines a program
  // new to it (SmartScreen, an antivirus's cloud check).
  printf("lumipane-atlas: starting the panel; its first start may take some tens of seconds while\n"
         "Windows examines it\n");
  DWORD start = GetTickCount();
  Measured m;
  std::string failure = MeasureWithPanel(o, targets, &m);
  bool stopped = StopAsked();
  EndConsoleWatch();
  printf("lumipane-atlas: %lu s\n", static_cast<unsigned long>((GetTickCount() - start + 500) / 1000));
  if (UntiedProcesses())
    printf("lumipane-atlas: %u of the processes it started were not tied to it (it runs in a job "
           "that takes no other): ended from outside, it would have left them\n",
           static_cast<unsigned>(UntiedProcesses()));
  if (stopped || !failure.empty()) {
    if (madeFolder) RemoveDirectoryW(Widen(folder).c_str());  // only if still empty
    if (!stopped) return Fail(failure);
    printf("lumipane-atlas: stopped: %s after %u cells; nothing was written\n", WhyStopped(),
           static_cast<unsigned>(m.cells.size()));
    return kStopped;
  }
  SayWhatWasNotMeasured(m.cells);
  return WriteAtlas(folder, ThisSystem(o.display), m, &why) ? kMade : Fail(why);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && strcmp(argv[1], kSceneSwitch) == 0) return RunScene(argv[2], argv[3]);
  ConsoleForTheRun console;
  return RunWithOptions(ReadOptions, "lumipane-atlas", kAtlasUsage, kMade, kFailed, Run);
}

// lumipane-tests: the suites of both builds, run on the desktop it is
// started on, as a Windows user takes them from the tests' download; then
// one report of what this system answered, to be sent back. It says first
// what it will do and waits for the user's go, keeps the clipboard and the
// cursor and gives them back, stops on Esc or Ctrl+C within a test, and
// ends everything it started (a job), however it ends.
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellscalingapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "borrow/answer.h"
#include "borrow/console.h"
#include "borrow/error_words.h"
#include "borrow/files.h"
#include "borrow/given_back.h"
#include "borrow/kept_processes.h"
#include "borrow/system.h"
#include "borrow/text.h"
#include "borrow/utf8.h"
#include "borrow/watch.h"
#include "tests/download/options.h"
#include "tests/download/report.h"
#include "tests/download/results.h"
#include "tests/windows/wine_differences.h"
#include "version.h"

namespace {

// Exit codes: every test passed; a test failed or the run could not be
// made; the user stopped it or did not start it.
const int kAllPassed = 0, kFailed = 1, kStopped = 3;

const char *const kBuilds[] = {"i686", "x86_64"};
const char *const kSuitePrograms[] = {"e2e_tests.exe", "in_process_tests.exe"};

// Rough figures for the user's estimate: a build's suites on a 2-core
// machine, and the atlas.
const int kBuildMinutes = 12;
const int kAtlasSeconds = 75;

// How often the run looks at a suite's results file, and how long a suite
// ended by a stop has to be gone.
const DWORD kProgressStepMs = 250;
const DWORD kEndedMs = 10000;
// The suite's listing of its tests, made before the user is asked.
const DWORD kListingMs = 120000;

// --- The watch

// Set by a test that gives Esc through the X server under Wine, which the
// watch cannot tell from the user's, just before it gives it (an
// auto-reset event named in LUMIPANE_TESTS_ESC).
HANDLE testsEsc = 0;

// The tests' own Esc passes to the windows it is meant for: one given
// through SendInput, and one a test announced. Runs on the watch's hooks'
// thread.
bool TestsOwnEsc(const KBDLLHOOKSTRUCT *key, WPARAM message) {
  if (key->flags & LLKHF_INJECTED) return true;
  bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  return !down || (testsEsc && WaitForSingleObject(testsEsc, 0) == WAIT_OBJECT_0);
}

// Only the user's Esc stops the run: the tests move the mouse themselves.
const WatchPolicy kUsersEscStops = {false, TestsOwnEsc};

// --- The system

bool SixtyFourBitWindows() {
  if (sizeof(void *) == 8) return true;
  BOOL wow64 = FALSE;
  typedef BOOL(WINAPI * IsWow64)(HANDLE, BOOL *);
  IsWow64 isWow64 = reinterpret_cast<IsWow64>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "IsWow64Process")));
  return isWow64 && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

std::string RegistryText(HKEY root, const wchar_t *key, const wchar_t *value) {
  wchar_t text[256] = L"";
  DWORD size = sizeof text;
  if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, 0, text, &size) != ERROR_SUCCESS) return "";
  return Utf8(text);
}

std::string Today() {
  char date[16];
  time_t now = time(0);
  strftime(date, sizeof date, "%Y-%m-%d", localtime(&now));
  return date;
}

// GetDpiForMonitor (shcore.dll, Windows 8.1 on): looked up at run time, so
// that the launcher starts on earlier systems, and loaded by its full path
// in the system's folder, so that no shcore.dll beside the download is
// taken for it.
typedef HRESULT(WINAPI *DpiForMonitor)(HMONITOR, MONITOR_DPI_TYPE, UINT *, UINT *);

HMODULE LoadShcore() {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (!length || length >= MAX_PATH) return 0;
  return LoadLibraryW((std::wstring(folder, length) + L"\\shcore.dll").c_str());
}

struct MonitorSearch {
  DpiForMonitor dpiForMonitor;  // 0 before Windows 8.1
  unsigned systemDpi;
  std::vector<MonitorFacts> monitors;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, RECT *, LPARAM searching) {
  MonitorSearch *search = reinterpret_cast<MonitorSearch *>(searching);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  MonitorFacts m;
  m.left = info.rcMonitor.left;
  m.top = info.rcMonitor.top;
  m.right = info.rcMonitor.right;
  m.bottom = info.rcMonitor.bottom;
  m.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
  // The effective scale, the one the user chose for the monitor, as a
  // program aware of monitors (this one, by its manifest) is told it.
  UINT dpiX = 0, dpiY = 0;
  bool told = search->dpiForMonitor &&
              SUCCEEDED(search->dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX;
  m.dpi = told ? dpiX : search->systemDpi;
  search->monitors.push_back(m);
  return TRUE;
}

// Each monitor, the primary one first, with its own scale where the system
// tells it and the system's elsewhere.
void AddMonitors(SystemFacts *f) {
  HMODULE shcore = LoadShcore();
  MonitorSearch search = {0, f->systemDpi, {}};
  if (shcore)
    search.dpiForMonitor = reinterpret_cast<DpiForMonitor>(
        reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
  EnumDisplayMonitors(0, 0, AddMonitor, reinterpret_cast<LPARAM>(&search));
  if (shcore) FreeLibrary(shcore);
  std::stable_partition(search.monitors.begin(), search.monitors.end(),
                        [](const MonitorFacts &m) { return m.primary; });
  f->monitors = search.monitors;
  f->monitorsOwnDpi = search.dpiForMonitor != 0;
}

SystemFacts ThisSystem() {
  SystemFacts f;
  f.version = LUMIPANE_VERSION_TEXT;
  f.date = Today();
  std::string wine = WineVersion();
  if (!wine.empty()) {
    f.system = "Wine " + wine;
    f.mode = InWineVirtualDesktop() ? "virtual desktop" : "default mode";
  } else {
    f.system = WindowsVersion();
    const wchar_t key[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    f.product = WindowsProductName(RegistryText(HKEY_LOCAL_MACHINE, key, L"ProductName"), WindowsBuild());
    std::string release = RegistryText(HKEY_LOCAL_MACHINE, key, L"DisplayVersion");
    if (!release.empty()) f.product += " " + release;
  }
  HDC screen = GetDC(0);
  f.systemDpi = static_cast<unsigned>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(0, screen);
  AddMonitors(&f);
  const char *windowsValues = getenv("LUMIPANE_WINDOWS_VALUES");
  f.windowsValues = windowsValues && strcmp(windowsValues, "1") == 0;
  return f;
}

// --- What must not leave the machine

std::string FolderOf(const std::string &path) {
  return path.substr(0, path.find_last_of("\\/"));
}

// A character in upper case as the system's invariant table has it, the
// table by which it compares names ignoring case (CompareStringOrdinal):
// a title in Greek or Cyrillic is found in any case.
char32_t SystemUpper(char32_t c) {
  wchar_t in[2] = {static_cast<wchar_t>(c), 0}, out[2];
  int units = 1;
  if (c >= 0x10000) {
    in[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    in[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    units = 2;
  }
  if (LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, in, units, out, units) != units) return c;
  return units == 1 ? out[0] : 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) + (out[1] - 0xDC00);
}

// Every other program's top-level window's title, shown or hidden (a
// failure may name any window), left out where it stands as words of its
// own: a hidden window called "Start" must not blot out "restarted". The
// launcher's console is left: its title is the run's progress.
BOOL CALLBACK AddTitle(HWND window, LPARAM privates) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  int length = GetWindowTextLengthW(window);
  if (process == GetCurrentProcessId() || window == GetConsoleWindow() || length <= 0) return TRUE;
  std::vector<wchar_t> title(length + 1);
  if (GetWindowTextW(window, title.data(), length + 1) > 0)
    reinterpret_cast<std::vector<PrivateText> *>(privates)->push_back(
        {Utf8(title.data()), "<a window of another program>", true});
  return TRUE;
}

void AddWindowTitles(std::vector<PrivateText> *privates) {
  EnumWindows(AddTitle, reinterpret_cast<LPARAM>(privates));
}

// A folder as it was given, and in its short (8.3) and long forms, which
// the system and the tests may write instead ("C:\Users\ANNMAR~1").
void AddFolder(std::vector<PrivateText> *privates, const std::string &folder, const char *shownAs) {
  privates->push_back({folder, shownAs});
  std::wstring wide = Widen(folder);
  wchar_t form[MAX_PATH * 4];
  DWORD length = GetShortPathNameW(wide.c_str(), form, MAX_PATH * 4);
  if (length && length < MAX_PATH * 4) privates->push_back({Utf8(form), shownAs});
  length = GetLongPathNameW(wide.c_str(), form, MAX_PATH * 4);
  if (length && length < MAX_PATH * 4) privates->push_back({Utf8(form), shownAs});
}

// The user's and the machine's names, the folders outside the program's in
// each of their forms, and the titles of the windows open before the run
// (the tests' own come later).
std::vector<PrivateText> PrivateTexts() {
  std::vector<PrivateText> privates;
  AddWindowTitles(&privates);
  AddFolder(&privates, FolderOf(ThisProgram()), "<program folder>");
  wchar_t text[MAX_PATH + 1];
  DWORD size = MAX_PATH;
  if (GetUserNameW(text, &size)) privates.push_back({Utf8(text), "<user>", true});
  size = MAX_PATH;
  if (GetComputerNameW(text, &size)) privates.push_back({Utf8(text), "<computer>", true});
  DWORD length = GetTempPathW(MAX_PATH, text);
  if (length && length < MAX_PATH) AddFolder(&privates, FolderOf(Utf8(text)), "<temp>");
  std::string profile = EnvironmentValue("USERPROFILE");
  if (!profile.empty()) {
    // The profile's folder is named after the user, not always as the
    // user's name is written.
    AddFolder(&privates, profile, "<profile>");
    privates.push_back({profile.substr(profile.find_last_of("\\/") + 1), "<user>", true});
  }
  AddFolder(&privates, UsersOwnFolder(), "<documents>");
  return privates;
}

// --- Files

// A new file of this run's own in the temporary folder, made empty, under a
// name no other file had: Wine's console helper inherits a process's
// output handle and may hold a file open after the process ended, so a
// name is never used twice, and a file that cannot yet be deleted is left
// to the system. "" where none could be made.
std::string TemporaryFile() {
  wchar_t folder[MAX_PATH], file[MAX_PATH];
  DWORD length = GetTempPathW(MAX_PATH, folder);
  if (!length || length >= MAX_PATH || !GetTempFileNameW(folder, L"lpt", 0, file)) return "";
  return Utf8(file);
}

// An inheritable handle to a new file, for a process's output.
HANDLE OutputFile(const std::string &path) {
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, 0, TRUE};
  return CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherited,
                     CREATE_ALWAYS, 0, 0);
}

// --- Running the suites

std::string Quoted(const std::string &path) { return "\"" + path + "\""; }

std::string ProgramPath(const std::string &build, const char *program) {
  return BesideThisProgram(build + "\\" + program);
}

// Starts commandLine kept, its output into a file of its own, and waits for
// it to end or for a stop, calling whileRunning at each step; whileRunning
// says whether the process showed a sign of life, and a process that shows
// none for quietMs is ended (then *hung, where given, is set). Whatever it
// left in the job is ended with it, so that the next starts alone. Its exit
// code, or STILL_ACTIVE where it was stopped, was ended or was not started
// (then *startError, where given, holds the system's error).
template <class Step>
DWORD RunKept(const std::string &commandLine, const std::string &output, DWORD quietMs,
              Step whileRunning, DWORD *startError = 0, bool *hung = 0) {
  HANDLE out = OutputFile(output);
  PROCESS_INFORMATION process = {};
  bool started = out != INVALID_HANDLE_VALUE && StartKeptProcess(commandLine, &process, out);
  DWORD error = started ? 0 : GetLastError();
  if (startError) *startError = error;
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (!started) return STILL_ACTIVE;
  CloseHandle(process.hThread);
  DWORD lastSign = GetTickCount();
  bool ended = false;
  while (WaitForSingleObject(process.hProcess, kProgressStepMs) == WAIT_TIMEOUT) {
    if (whileRunning()) lastSign = GetTickCount();
    ended = StopAsked() || GetTickCount() - lastSign > quietMs;
    if (ended) break;
  }
  EndKeptProcesses();
  if (ended) WaitForSingleObject(process.hProcess, kEndedMs);
  if (hung) *hung = ended && !StopAsked();
  DWORD code = STILL_ACTIVE;
  if (!ended && !StopAsked()) GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return code;
}

// Why a test program could not be started, in the system's words, the
// program's name in the place the system's text leaves for it ("%1 is not
// a valid Win32 application").
std::string NotStarted(const std::string &path, DWORD error) {
  std::string words = SystemMessage(error);
  size_t insert = words.find("%1");
  if (insert != std::string::npos) words.replace(insert, 2, path.substr(path.find_last_of('\\') + 1));
  return path + " could not be started: " + words + " (an antivirus may have removed or blocked it)";
}

std::string FilterArgument(const TestsOptions &o) {
  return o.filter.empty() ? "" : " --gtest_filter=" + Quoted(o.filter);
}

// One suite of one of a build's test programs, to be run in a process of
// its own, as the project's own runs do: what one suite leaves in its
// process cannot change another's result, and a crash ends only its suite.
struct SuiteRun {
  std::string build;
  const char *program;
  ListedSuite suite;
};

// The suites of a build's test program that the filter leaves; false, with
// why in *why, where the program could not be started or list its tests
// (a build whose programs list nothing has nothing to run, and fails).
bool AddSuites(const std::string &build, const char *program, const TestsOptions &o,
               std::vector<SuiteRun> *runs, std::string *why) {
  std::string listing = TemporaryFile();
  std::string path = ProgramPath(build, program);
  DWORD startError = 0;
  DWORD code = RunKept(Quoted(path) + " --gtest_list_tests" + FilterArgument(o), listing, kListingMs,
                       [] { return false; }, &startError);
  std::vector<ListedSuite> suites = ListedSuites(ReadWholeFile(listing));
  DeleteFileW(Widen(listing).c_str());
  if (code == STILL_ACTIVE && startError)
    *why = NotStarted(path, startError);
  else if (code == STILL_ACTIVE)
    *why = path + " did not list its tests within " + std::to_string(kListingMs / 1000) + " s";
  else if (code != 0)
    *why = path + " could not list its tests: it ended with exit code " + std::to_string(code);
  else if (suites.empty() && o.filter.empty())
    *why = path + " listed no test";
  if (!why->empty()) return false;
  for (const ListedSuite &suite : suites) runs->push_back(SuiteRun{build, program, suite});
  return true;
}

// Progress: a line for each test that ended, and the console's title.
struct Progress {
  std::string build;
  int done = 0;
  int total = 0;
};

void ShowEnded(Progress &p, const TestRecord &test) {
  ++p.done;
  char line[512];
  snprintf(line, sizeof line, "%s %d of %d: %s: %s", p.build.c_str(), p.done, p.total, test.name.c_str(),
           OutcomeName(test.outcome));
  printf("%s\n", line);
  SetConsoleTitleW(Widen(line).c_str());
}

// How long a suite may go without a word in its results file. Each test
// program ends a test past its own limit of 420 s (tests/windows/main.cpp)
// itself; a minute more, and the suite is past helping itself (a dialog
// holding it, its watch stuck), and is ended so that the run goes on.
// LUMIPANE_SUITE_LIMIT (seconds) sets another, as the download's check
// does.
DWORD SuiteQuietMs() {
  int seconds = atoi(EnvironmentValue("LUMIPANE_SUITE_LIMIT").c_str());
  return (seconds > 0 ? static_cast<DWORD>(seconds) : 420 + 60) * 1000;
}

// Runs one suite in a process of its own, adding its tests to results: a
// suite that crashed or hung is reported so, in the test it was in.
void RunSuite(const SuiteRun &run, Progress &progress, BuildResults *results) {
  const std::string &build = run.build;
  std::string resultsPath = TemporaryFile();
  std::string output = TemporaryFile();
  SetEnvironmentVariableW(L"LUMIPANE_RESULTS", Widen(resultsPath).c_str());
  size_t shown = 0, read = 0;
  auto showNew = [&] {
    std::string file = ReadWholeFile(resultsPath);
    std::vector<TestRecord> tests = ReadResults(file);
    for (; shown < tests.size() && tests[shown].outcome != Outcome::kUnfinished; ++shown)
      ShowEnded(progress, tests[shown]);
    bool grown = file.size() != read;
    read = file.size();
    return grown;
  };
  std::string commandLine =
      Quoted(ProgramPath(build, run.program)) + " --gtest_filter=" + Quoted(SuiteFilter(run.suite));
  DWORD startError = 0;
  bool hung = false;
  DWORD quietMs = SuiteQuietMs();
  DWORD code = RunKept(commandLine, output, quietMs, showNew, &startError, &hung);
  showNew();
  std::vector<TestRecord> tests = ReadResults(ReadWholeFile(resultsPath));
  if (code != STILL_ACTIVE || hung) {
    SuiteEnd end;
    end.code = hung ? 0 : code;
    end.quietSeconds = hung ? static_cast<long>(quietMs / 1000) : 0;
    CompleteSuite(run.suite, end, &tests);
    if (hung || code > 1)
      printf("%s %s: the suite %s; on with the next\n", build.c_str(), run.suite.name.c_str(),
             SuiteEndWords(end).c_str());
  } else if (!StopAsked()) {
    TestRecord whole;
    whole.name = run.suite.name;
    whole.outcome = Outcome::kFailed;
    whole.failures.push_back(NotStarted(ProgramPath(build, run.program), startError));
    tests.push_back(whole);
  }
  results->tests.insert(results->tests.end(), tests.begin(), tests.end());
  DeleteFileW(Widen(resultsPath).c_str());
  DeleteFileW(Widen(output).c_str());
}

// --- The atlas

// Into a folder of the run's folder, named as the report is.
std::string RunAtlas(const SystemFacts &facts, const std::string &runFolder) {
  std::string report = ReportName(facts.system, facts.date);
  std::string folder = runFolder + "\\" + report.substr(0, report.size() - 4) + "-atlas";
  printf("the atlas: about %d seconds, into %s\n", kAtlasSeconds, folder.c_str());
  std::string output = TemporaryFile();
  DWORD code = RunKept(Quoted(ProgramPath("i686", "lumipane-atlas.exe")) + " --yes " + Quoted(folder),
                       output, INFINITE, [] { return false; });
  DeleteFileW(Widen(output).c_str());
  if (code != 0) return StopAsked() ? "" : "the atlas failed, exit code " + std::to_string(code) + "\n";
  return ReadWholeFile(folder + "\\atlas.tsv");
}

// --- The user's desktop

// Says what the run will do and waits for the user's go: Enter for the
// suites, A for the suites and the atlas, Esc to cancel. Input from a file
// or a pipe: an empty line or y is the go, a the go with the atlas.
bool UserAgrees(const std::vector<std::string> &builds, int tests, TestsOptions *o) {
  std::string list;
  for (const std::string &b : builds) list += (list.empty() ? "" : " and ") + b;
  printf("LUMIPANE %s tests: %d tests of the %s build%s, about %d minutes.\n"
         "While they run they move the mouse cursor, click and press keys, open and close\n"
         "windows of their own, start the panel and use the clipboard. Leave the mouse and\n"
         "the keyboard alone meanwhile; Esc or Ctrl+C stops the run. At the end the cursor\n"
         "and the clipboard are put back, and a report is written into the folder above:\n"
         "the system's version, the display's size and scale, and how each test went,\n"
         "without your name, your folders or other programs' window titles. Please attach\n"
         "it to an issue of the project.\n",
         LUMIPANE_VERSION_TEXT, tests, list.c_str(), builds.size() > 1 ? "s" : "",
         kBuildMinutes * static_cast<int>(builds.size()));
  if (o->atlas < 0)
    printf("Press Enter to start, A to make the atlas too (about %d seconds more), Esc to cancel.\n",
           kAtlasSeconds);
  else
    printf("Press Enter to start, Esc to cancel.\n");
  fflush(stdout);
  char answer = UsersAnswer(o->atlas < 0 ? "a" : "");
  if (o->atlas < 0) o->atlas = answer == 'a';
  return answer != 0;
}

// --- The run

std::vector<KnownDifference> KnownDifferences() {
  std::vector<KnownDifference> known;
  for (const WineDifferenceEntry &entry : kWineDifferences) known.push_back({entry.name, entry.what});
  return known;
}

// Into the run's folder; the path written, or "".
std::string WriteReport(const std::string &folder, const std::string &name, const std::string &text) {
  std::string path = folder + "\\" + name;
  return WriteWholeFile(path, text) ? path : "";
}

int Fail(const std::string &why) {
  fprintf(stderr, "lumipane-tests: %s\n", why.c_str());
  return kFailed;
}

// The builds this system runs, each with why not where it does not.
std::vector<BuildResults> ChooseBuilds(const TestsOptions &o) {
  std::vector<BuildResults> builds;
  for (const char *build : kBuilds) {
    bool chosen = o.builds.empty();
    for (const std::string &b : o.builds) chosen = chosen || b == build;
    if (!chosen) continue;
    BuildResults results;
    results.build = build;
    if (strcmp(build, "x86_64") == 0 && !SixtyFourBitWindows())
      results.notRun = "a 32-bit Windows runs no 64-bit program";
    builds.push_back(results);
  }
  return builds;
}

void WaitForEnterInOwnConsole() {
  // Started from Explorer, the console is the program's alone and closes
  // with it: the user reads the end first.
  DWORD processes[2];
  DWORD mode;
  if (GetConsoleProcessList(processes, 2) != 1 || !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode))
    return;
  printf("Press Enter to close.\n");
  while (_getch() != '\r') {
  }
}

// The builds this system runs whose programs are all there; "" in *why,
// or the program that is missing.
std::vector<std::string> RunnableBuilds(const std::vector<BuildResults> &builds, std::string *why) {
  std::vector<std::string> running;
  for (const BuildResults &b : builds) {
    if (!b.notRun.empty()) continue;
    for (const char *program : kSuitePrograms) {
      std::string path = ProgramPath(b.build, program);
      if (GetFileAttributesW(Widen(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
        *why = path + " is missing: unpack the whole download (an antivirus may have removed it)";
        return {};
      }
    }
    running.push_back(b.build);
  }
  return running;
}

// Every suite, then the atlas where asked, each test's record added to its
// build; the atlas's figures, or "".
std::string RunEverything(const std::vector<SuiteRun> &runs, int tests, const TestsOptions &o,
                          const SystemFacts &facts, const std::string &folder,
                          std::vector<BuildResults> *builds) {
  Progress progress;
  progress.total = tests;
  for (const SuiteRun &run : runs) {
    if (StopAsked()) break;
    progress.build = run.build;
    for (BuildResults &b : *builds)
      if (b.build == run.build) RunSuite(run, progress, &b);
  }
  return o.atlas == 1 && !StopAsked() ? RunAtlas(facts, folder) : "";
}

// What the tests and the atlas wrote may name what is private; the
// report's own words, the tests' names among them, do not. Titles are
// taken again now, the tests' processes ended: a title given or changed
// during the run is left out too.
void LeaveOutWhatIsPrivate(std::vector<PrivateText> privates, std::vector<BuildResults> *builds,
                           std::string *atlas) {
  AddWindowTitles(&privates);
  for (BuildResults &b : *builds) {
    for (std::string &why : b.cannotRun) why = Scrubbed(why, privates, SystemUpper);
    for (TestRecord &t : b.tests) {
      for (std::string &failure : t.failures) failure = Scrubbed(failure, privates, SystemUpper);
      t.skipped = Scrubbed(t.skipped, privates, SystemUpper);
    }
  }
  *atlas = Scrubbed(*atlas, privates, SystemUpper);
}

// Writes the report and says where, with the totals; the exit code.
int Report(const SystemFacts &facts, const std::string &folder, const std::vector<BuildResults> &builds,
           const std::string &atlas, const std::string &stopped) {
  std::string report = TestsReport(facts, builds, KnownDifferences(), atlas, stopped);
  // A Windows text file: Notepad before Windows 10 1809 shows no other
  // line end.
  std::string path =
      WriteReport(folder, ReportName(facts.system, facts.date), MarkedBefore(report, '\n', '\r'));
  if (path.empty()) return Fail("could not write the report into " + folder);
  size_t totals = report.find("\nResults\n");
  printf("%s", report.substr(totals + 1, report.find("\n\n", totals + 1) - totals).c_str());
  printf("the report is %s\n", path.c_str());
  if (!stopped.empty()) {
    printf("lumipane-tests: stopped: %s\n", stopped.c_str());
    return kStopped;
  }
  return RunPassed(builds) ? kAllPassed : kFailed;
}

int Run(TestsOptions o) {
  std::vector<BuildResults> builds = ChooseBuilds(o);
  if (builds.empty()) return Fail("no build is called so");
  std::string folder = WritableFolder();
  if (folder.empty())
    return Fail("no folder takes a new file: not this program's, nor Documents, nor the local application data");
  printf("lumipane-tests: the report goes into %s\n", folder.c_str());
  std::string why;
  std::vector<std::string> running = RunnableBuilds(builds, &why);
  if (!why.empty()) return Fail(why);
  std::vector<PrivateText> privates = PrivateTexts();
  SystemFacts facts = ThisSystem();
  if (!StartKeepingProcesses(TheirChildren::kKept)) return Fail("cannot keep the processes: " + SystemMessage(GetLastError()));
  // Each program's first start is here: Windows may examine a program new
  // to it (SmartScreen, an antivirus's cloud check) before it runs.
  printf("lumipane-tests: asking each test program for its tests, before the question; a program's\n"
         "first start may take some tens of seconds while Windows examines it\n");
  std::vector<SuiteRun> runs;
  for (BuildResults &b : builds)
    for (const char *program : kSuitePrograms) {
      if (std::find(running.begin(), running.end(), b.build) == running.end()) continue;
      printf("listing the %s build's %s tests\n", b.build.c_str(), program);
      std::string unlisted;
      if (!AddSuites(b.build, program, o, &runs, &unlisted)) {
        b.cannotRun.push_back(unlisted);
        printf("%s\n", unlisted.c_str());
      }
    }
  int tests = 0;
  for (const SuiteRun &run : runs) tests += static_cast<int>(run.suite.tests.size());
  if (o.ask && !UserAgrees(running, tests, &o)) {
    printf("lumipane-tests: not started\n");
    return kStopped;
  }
  std::string escName = "Local\\lumipane-tests-esc-" + std::to_string(GetCurrentProcessId());
  testsEsc = CreateEventA(0, FALSE, FALSE, escName.c_str());
  SetEnvironmentVariableA("LUMIPANE_TESTS_ESC", escName.c_str());
  TakenDesktop taken = TakeDesktop();
  if (!StartWatch(kUsersEscStops)) {
    GiveDesktopBack(taken, "lumipane-tests");
    return Fail("cannot watch the run: " + SystemMessage(GetLastError()));
  }
  DWORD start = GetTickCount();
  std::string atlas = RunEverything(runs, tests, o, facts, folder, &builds);
  std::string stopped = StopAsked() ? WhyStopped() : "";
  EndKeptProcesses();
  GiveDesktopBack(taken, "lumipane-tests");
  EndConsoleWatch();
  CloseHandle(testsEsc);
  printf("lumipane-tests: %lu minutes\n", static_cast<unsigned long>((GetTickCount() - start + 30000) / 60000));
  LeaveOutWhatIsPrivate(privates, &builds, &atlas);
  facts.untied = UntiedProcesses();
  if (facts.untied)
    printf("lumipane-tests: %u of the processes it started could not be tied to it (it runs inside another "
           "program's job): each was ended on its own\n",
           static_cast<unsigned>(facts.untied));
  return Report(facts, folder, builds, atlas, stopped);
}

}  // namespace

int main() {
  setvbuf(stdout, 0, _IONBF, 0);
  ConsoleForTheRun console;
  int code = RunWithOptions(ReadTestsOptions, "lumipane-tests", kTestsUsage, kAllPassed, kFailed, Run);
  WaitForEnterInOwnConsole();
  return code;
}

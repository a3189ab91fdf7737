// The atlas program, run as its users run it: in small on every test run,
// each cell checked against the figures recorded for this system in
// docs/atlas, so that a change that silently breaks a method, or a Wine that
// captures differently, shows; stopped midway, it must leave the desktop as
// it found it; without a panel beside it, it must say so.
#include "tests/wine/harness.h"

#include <tlhelp32.h>

#include <string.h>

#include "atlas/table.h"
#include "tests/wine/files.h"

namespace {

// The targets of the atlas's own processes that answer: the quick atlas of
// every test run. The hung one takes half a minute and notepad is Wine's.
const char kQuickTargets[] =
    "--only=pattern,child,alpha,colour-key,update-layered,half-covered,half-off-screen";
const size_t kQuickCells = 7 * 6;
const char kAtlasCaptionStart[] = "LUMIPANE atlas";

std::string ReadText(const std::string &path) {
  std::string text;
  if (FILE *file = fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    fclose(file);
  }
  return text;
}

// lumipane-atlas.exe started with arguments, its output kept in a file.
class AtlasProcess {
 public:
  AtlasProcess(const std::string &program, const std::string &arguments)
      : outputPath_(TestFolder() + "atlas-output-" + std::to_string(GetTickCount()) + ".txt") {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, 0, TRUE};
    output_ = CreateFileA(outputPath_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          &inherited, CREATE_ALWAYS, 0, 0);
    // Under Wine it reads what the display showed from the X display.
    std::string display = RunningOnWine() ? " --display=x11" : "";
    started_ = process_.Start(program.c_str(), "\"" + program + "\" --yes" + display + " " + arguments,
                              output_);
  }
  ~AtlasProcess() {
    process_.End(0, 0);
    CloseHandle(output_);
    DeleteFileA(outputPath_.c_str());
  }
  const ::testing::AssertionResult &started() const { return started_; }
  DWORD WaitForExit(DWORD timeoutMs) const { return process_.WaitForExit(timeoutMs); }
  void End() { process_.End(0, 0); }  // TerminateProcess: no chance to clean up
  std::string Output() const { return ReadText(outputPath_); }

 private:
  std::string outputPath_;
  HANDLE output_ = INVALID_HANDLE_VALUE;
  ChildProcess process_;
  ::testing::AssertionResult started_ = ::testing::AssertionFailure();
};

// build/<architecture>/atlas-wine<version>, beside the test program.
std::string LaneFolder() {
  return BesideThisProgram("atlas-wine" + std::to_string(WineMajorVersion()));
}

// The figures recorded for this Wine, "" where none are.
std::string RecordedTable() {
  if (!RunningOnWine()) return "";
  // The test program lies in build/<architecture>/ of the checkout.
  return ReadText(
      BesideThisProgram("..\\..\\docs\\atlas\\wine" + std::to_string(WineMajorVersion()) + ".tsv"));
}

const RecordedCell *Find(const std::vector<RecordedCell> &cells, const RecordedCell &cell) {
  for (const RecordedCell &r : cells)
    if (r.target == cell.target && r.method == cell.method) return &r;
  return 0;
}

// The figures' size column of a cell, read from the table itself.
std::string SizeOf(const std::string &tsv, const RecordedCell &cell) {
  for (const std::string &line : Split(tsv, "\n")) {
    std::vector<std::string> f = Split(line, "\t");
    if (f.size() > 6 && f[0] == cell.target && f[2] == cell.method) return f[6];
  }
  return "";
}

TEST(Atlas, EveryCellAsRecordedForThisSystem) {
  std::string folder = LaneFolder();
  DeleteFileA((folder + "\\atlas.tsv").c_str());
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), std::string(kQuickTargets) + " \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  DWORD code = atlas.WaitForExit(600000);
  ASSERT_EQ(code, 0u) << atlas.Output();

  std::string tsv = ReadText(folder + "\\atlas.tsv");
  std::string system = RunningOnWine() ? "# Wine " + WineVersion() : "# Windows ";
  EXPECT_EQ(tsv.rfind(system, 0), 0u) << tsv.substr(0, 80);
  EXPECT_NE(ReadText(folder + "\\atlas.md").find(system.substr(2)), std::string::npos);
  std::string png = ReadText(folder + "\\atlas.png"), bmp = ReadText(folder + "\\atlas.bmp");
  EXPECT_TRUE(png.rfind("\x89PNG", 0) == 0 || bmp.rfind("BM", 0) == 0)
      << "the atlas's picture is neither PNG nor BMP";

  std::string recordedTsv = RecordedTable();
  std::vector<RecordedCell> cells = ParseAtlasTsv(tsv), recorded = ParseAtlasTsv(recordedTsv);
  EXPECT_EQ(cells.size(), kQuickCells);
  if (recorded.empty())
    printf("no atlas is recorded for this system: the figures are made, not checked\n");
  printf("this run's atlas: %s\n", folder.c_str());
  for (const RecordedCell &cell : cells) {
    SCOPED_TRACE(cell.target + ", " + cell.method);
    if (recorded.empty()) continue;
    const RecordedCell *r = Find(recorded, cell);
    if (!r) {
      ADD_FAILURE() << "the recorded atlas has no such cell";
      continue;
    }
    EXPECT_EQ(cell.rv, r->rv);
    EXPECT_EQ(SizeOf(tsv, cell), SizeOf(recordedTsv, *r));
    EXPECT_EQ(cell.verdict, r->verdict) << "the atlas is in " << folder;
  }
}

// A 3 x 2 bitmap of six colours and a text, put on the clipboard together.
const COLORREF kClipboardPixels[6] = {RGB(200, 0, 0),   RGB(0, 200, 0),   RGB(0, 0, 200),
                                      RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200)};
const char kClipboardText[] = "kept by the atlas";

void PutTextAndBitmapOnClipboard() {
  HDC screen = GetDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int i = 0; i < 6; ++i) SetPixel(dc, i % 3, i / 3, kClipboardPixels[i]);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(0, screen);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kClipboardText);
  memcpy(GlobalLock(memory), kClipboardText, sizeof kClipboardText);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  SetClipboardData(CF_BITMAP, bitmap);
  CloseClipboard();
}

// A mark on the clipboard beside the content, as a program that copies a
// password puts it: empty (a zero-size fixed block, which Windows takes but
// which cannot be copied, as a zero-size movable block is refused) or a
// DWORD. Wine takes the empty block too, and Wine 8 hands it to another
// process as data a copy can be made of; the atlas reads no mark's data,
// so the rows pass alike.
struct PutMark {
  const char *name;
  bool empty;
  DWORD value;
};

HGLOBAL MarkData(const PutMark &mark) {
  if (mark.empty) return GlobalAlloc(GMEM_FIXED, 0);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
  memcpy(GlobalLock(memory), &mark.value, sizeof(DWORD));
  GlobalUnlock(memory);
  return memory;
}

::testing::AssertionResult PutMarkedTextOnClipboard(const std::vector<PutMark> &marks) {
  if (!OpenClipboard(0)) return ::testing::AssertionFailure() << "the clipboard would not open";
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kClipboardText);
  memcpy(GlobalLock(memory), kClipboardText, sizeof kClipboardText);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  std::string refused;
  for (const PutMark &mark : marks)
    if (!SetClipboardData(RegisterClipboardFormatA(mark.name), MarkData(mark)))
      refused += std::string(" ") + mark.name;
  CloseClipboard();
  if (refused.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the clipboard refused the marks" << refused;
}

// Whether the clipboard holds the mark, and where it holds a DWORD, its value.
struct FoundMark {
  bool present = false;
  bool dword = false;
  DWORD value = 0;
};

FoundMark ClipboardMarkNamed(const char *name) {
  FoundMark found;
  UINT format = RegisterClipboardFormatA(name);
  if (!OpenClipboard(0)) return found;
  found.present = IsClipboardFormatAvailable(format) != FALSE;
  HANDLE data = found.present ? GetClipboardData(format) : 0;
  if (data && GlobalSize(data) >= sizeof(DWORD)) {
    found.dword = true;
    memcpy(&found.value, GlobalLock(data), sizeof(DWORD));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return found;
}

// Windows' own marks, which whatever the atlas puts back carries: present,
// and zero where a zero is what keeps the copy out.
void ExpectWindowsMarks() {
  const char *const marks[] = {"ExcludeClipboardContentFromMonitorProcessing",
                               "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"};
  for (const char *name : marks) {
    FoundMark found = ClipboardMarkNamed(name);
    EXPECT_TRUE(found.present) << name;
    EXPECT_TRUE(found.dword && found.value == 0) << name << " holds " << found.value;
  }
}

struct WindowCount {
  int atlasWindows = 0;
};

BOOL CALLBACK CountAtlasWindows(HWND window, LPARAM lParam) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  if (strncmp(text, kAtlasCaptionStart, strlen(kAtlasCaptionStart)) == 0)
    ++reinterpret_cast<WindowCount *>(lParam)->atlasWindows;
  return TRUE;
}

int AtlasWindowsLeft() {
  WindowCount count;
  EnumWindows(CountAtlasWindows, reinterpret_cast<LPARAM>(&count));
  return count.atlasWindows;
}

// The processes still running this program's panel or atlas.
std::vector<std::string> OurProcessesLeft() {
  std::vector<std::string> left;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (_stricmp(entry.szExeFile, "lumipane-atlas.exe") == 0 ||
        _stricmp(entry.szExeFile, "lumipane.exe") == 0)
      left.push_back(std::string(entry.szExeFile) + " " + std::to_string(entry.th32ProcessID));
  CloseHandle(snapshot);
  return left;
}

BOOL CALLBACK FindHungScene(HWND window, LPARAM lParam) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  if (strcmp(text, "LUMIPANE atlas: stopped answering") != 0) return TRUE;
  *reinterpret_cast<HWND *>(lParam) = window;
  return FALSE;
}

// Waits until the atlas's target that stops answering is counted as hung.
::testing::AssertionResult WaitUntilHung(const AtlasProcess &atlas) {
  HWND hung = 0;
  if (WaitUntil([&] {
        EnumWindows(FindHungScene, reinterpret_cast<LPARAM>(&hung));
        return hung && IsHungAppWindow(hung);
      }, 300000))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the hung target never hung; the atlas said:\n"
                                       << atlas.Output();
}

// Esc pressed while the hung target hangs: the atlas ends it and its panel,
// and gives back the clipboard's text and bitmap and the cursor.
TEST(Atlas, StoppedWithEscLeavesTheDesktopAsItFoundIt) {
  ASSERT_TRUE(OurProcessesLeft().empty());
  PutTextAndBitmapOnClipboard();
  const POINT cursor = {700, 300};
  SetCursorPos(cursor.x, cursor.y);
  std::string folder = LaneFolder() + "-stopped";
  RemoveDirectoryA(folder.c_str());
  ASSERT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << folder;
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), "--only=pattern,hung \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  ASSERT_TRUE(WaitUntilHung(atlas));
  HoldKey(VK_ESCAPE, true);
  HoldKey(VK_ESCAPE, false);
  EXPECT_EQ(atlas.WaitForExit(60000), 3u) << atlas.Output();
  EXPECT_NE(atlas.Output().find("stopped: Esc was pressed"), std::string::npos) << atlas.Output();
  EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES)
      << "a stopped atlas made its folder";

  EXPECT_EQ(ClipboardText(), kClipboardText);
  ClipboardPicture picture = ReadClipboard();
  ASSERT_TRUE(picture.readable);
  ASSERT_EQ(picture.size.cx, 3);
  ASSERT_EQ(picture.size.cy, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(picture.at(i % 3, i / 3), kClipboardPixels[i]) << i;
  ExpectWindowsMarks();
  EXPECT_FALSE(ClipboardMarkNamed("Clipboard Viewer Ignore").present);
  POINT now;
  GetCursorPos(&now);
  EXPECT_EQ(now.x, cursor.x);
  EXPECT_EQ(now.y, cursor.y);
  EXPECT_EQ(AtlasWindowsLeft(), 0);
  std::vector<std::string> left = OurProcessesLeft();
  EXPECT_TRUE(left.empty()) << left[0];
}

// A copy marked against clipboard history, the cloud or clipboard monitors
// comes back with its marks, even those it cannot copy, and says so. The
// atlas is stopped with Esc as soon as its first cell begins.
TEST(Atlas, StoppedAtOnceGivesMarkedCopiesBackWithTheirMarks) {
  struct Case {
    const char *what;
    std::vector<PutMark> marks;
  };
  const Case cases[] = {
      {"empty marks that count by presence",
       {{"ExcludeClipboardContentFromMonitorProcessing", true, 0},
        {"Clipboard Viewer Ignore", true, 0}}},
      {"DWORD marks, one asking for history",
       {{"CanIncludeInClipboardHistory", false, 1}, {"CanUploadToCloudClipboard", false, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OurProcessesLeft().empty());
    ASSERT_TRUE(PutMarkedTextOnClipboard(c.marks));
    AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"),
                       "--only=pattern \"" + LaneFolder() + "-marked\"");
    ASSERT_TRUE(atlas.started());
    ASSERT_TRUE(WaitUntil([&] { return atlas.Output().find("cell 1 of") != std::string::npos; },
                          60000))
        << atlas.Output();
    HoldKey(VK_ESCAPE, true);
    HoldKey(VK_ESCAPE, false);
    ASSERT_EQ(atlas.WaitForExit(60000), 3u) << atlas.Output();
    std::string output = atlas.Output();
    EXPECT_NE(output.find("clipboard formats put back, marked"), std::string::npos) << output;
    EXPECT_NE(output.find("came with the marks"), std::string::npos) << output;
    for (const PutMark &mark : c.marks) EXPECT_NE(output.find(mark.name), std::string::npos) << output;

    EXPECT_EQ(ClipboardText(), kClipboardText);
    ExpectWindowsMarks();
    for (const PutMark &mark : c.marks) EXPECT_TRUE(ClipboardMarkNamed(mark.name).present) << mark.name;
  }
}

// Ended from outside while the hung target hangs, the atlas can put
// nothing back, but the panel and the target end with it.
TEST(Atlas, EndedFromOutsideTakesItsProcessesWithIt) {
  ASSERT_TRUE(OurProcessesLeft().empty());
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"),
                     "--only=hung \"" + LaneFolder() + "-ended\"");
  ASSERT_TRUE(atlas.started());
  ASSERT_TRUE(WaitUntilHung(atlas));
  atlas.End();
  std::vector<std::string> left;
  EXPECT_TRUE(WaitUntil([&] { return (left = OurProcessesLeft()).empty(); }, 10000)) << left[0];
  EXPECT_EQ(AtlasWindowsLeft(), 0);
}

TEST(Atlas, WithoutAPanelBesideItSaysSoAndFails) {
  std::string alone = TestFolder() + "atlas-alone\\";
  CreateDirectoryA(alone.c_str(), 0);
  std::string program = alone + "lumipane-atlas.exe";
  ASSERT_TRUE(CopyFileA(BesideThisProgram("lumipane-atlas.exe").c_str(), program.c_str(), FALSE));
  {
    AtlasProcess atlas(program, "");
    ASSERT_TRUE(atlas.started());
    EXPECT_EQ(atlas.WaitForExit(60000), 1u);
    EXPECT_NE(atlas.Output().find("there is no panel beside this program"), std::string::npos)
        << atlas.Output();
  }
  EXPECT_TRUE(OurProcessesLeft().empty());
  DeleteFileA(program.c_str());
  RemoveDirectoryA(alone.c_str());
}

}  // namespace

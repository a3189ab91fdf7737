// The atlas program, run as its users run it: in small on every test run,
// each cell checked against the figures recorded for this system in
// docs/atlas, so that a change that silently breaks a method, or a Wine that
// captures differently, shows; stopped midway, it must leave the desktop as
// it found it; without a panel beside it, it must say so.
#include "tests/windows/harness.h"

#include <tlhelp32.h>

#include <string.h>

#include "atlas/display.h"
#include "borrow/error_words.h"
#include "borrow/utf8.h"
#include "atlas/table.h"
#include "tests/windows/files.h"
#include "tests/windows/manifest.h"

namespace {

// The targets of the atlas's own processes that answer: the quick atlas of
// every test run. The hung one takes half a minute and notepad is Wine's.
const char kQuickTargets[] =
    "--only=pattern,child,alpha,colour-key,update-layered,half-covered,half-off-screen";
const size_t kMethodsInAtlas = 6;
const size_t kQuickCells = 7 * kMethodsInAtlas;
const char kAtlasCaptionStart[] = "LUMIPANE atlas";

// lumipane-atlas.exe started with arguments, its output kept in a file.
class AtlasProcess {
 public:
  AtlasProcess(const std::string &program, const std::string &arguments)
      : outputPath_(TestFolder() + "atlas-output-" + std::to_string(GetTickCount()) + ".txt") {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, 0, TRUE};
    output_ = CreateFileW(Widen(outputPath_).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          &inherited, CREATE_ALWAYS, 0, 0);
    // Under Wine it reads what the display showed from the X display.
    std::string display = RunningOnWine() ? " --display=x11" : "";
    started_ = process_.Start(program.c_str(), "\"" + program + "\" --yes" + display + " " + arguments,
                              output_);
  }
  ~AtlasProcess() {
    process_.End(0, 0);
    CloseHandle(output_);
    DeleteFileW(Widen(outputPath_).c_str());
  }
  const ::testing::AssertionResult &started() const { return started_; }
  DWORD WaitForExit(DWORD timeoutMs) const { return process_.WaitForExit(timeoutMs); }
  void End() { process_.End(0, 0); }  // TerminateProcess: no chance to clean up
  std::string Output() const { return ReadWholeFile(outputPath_); }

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

// The figures recorded for this Wine, "" where none are. They were made in
// Wine's virtual desktop: in its default mode the screen's copies show what
// the window manager stacked and framed, and are not compared.
std::string RecordedTable() {
  if (!RunningOnWine() || UnderWineWindowManager()) return "";
  std::string path = ProjectFile("docs\\atlas\\wine" + std::to_string(WineMajorVersion()) + ".tsv");
  return path.empty() ? "" : ReadWholeFile(path);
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
  DeleteFileW(Widen(folder + "\\atlas.tsv").c_str());
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), std::string(kQuickTargets) + " \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  DWORD code = atlas.WaitForExit(600000);
  ASSERT_EQ(code, 0u) << atlas.Output();

  std::string tsv = ReadWholeFile(folder + "\\atlas.tsv");
  std::string system = RunningOnWine() ? "# Wine " + WineVersion() : "# Windows ";
  EXPECT_EQ(tsv.rfind(system, 0), 0u) << tsv.substr(0, 80);
  EXPECT_NE(ReadWholeFile(folder + "\\atlas.md").find(system.substr(2)), std::string::npos);
  std::string png = ReadWholeFile(folder + "\\atlas.png"), bmp = ReadWholeFile(folder + "\\atlas.bmp");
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

bool Inside(RECT inner, RECT outer) {
  RECT common;
  return IntersectRect(&common, &inner, &outer) && EqualRect(&common, &inner);
}

// What the atlas judges of a framed top-level window and of a child: the
// visible frame, which lies inside the window rectangle, and for a child
// (which the compositor does not frame) the rectangle itself.
TEST(Atlas, VisibleFrameLiesInsideTheWindowRectangle) {
  HWND window = CreateWindowExA(0, "STATIC", "framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                300, 220, 0, 0, 0, 0);
  HWND child = CreateWindowExA(0, "STATIC", "child", WS_CHILD | WS_VISIBLE, 10, 10, 120, 80,
                               window, 0, 0, 0);
  ASSERT_TRUE(window && child);
  RECT rc, childRc;
  GetWindowRect(window, &rc);
  GetWindowRect(child, &childRc);
  RECT bounds = {};
  HRESULT result = ExtendedFrameBounds(window, &bounds);
  RECT frame = VisibleFrame(window, rc);
  printf("window %ld,%ld-%ld,%ld; extended frame bounds: 0x%08lx, %ld,%ld-%ld,%ld\n", rc.left,
         rc.top, rc.right, rc.bottom, static_cast<unsigned long>(result), bounds.left, bounds.top,
         bounds.right, bounds.bottom);
  EXPECT_TRUE(Inside(frame, rc));
  if (WineDiffers(kNoInvisibleResizeBorders)) {
    EXPECT_TRUE(EqualRect(&frame, &rc));
  } else {  // Windows 10 and 11: the borders left out at the left, right and bottom
    EXPECT_GT(frame.left, rc.left);
    EXPECT_LT(frame.right, rc.right);
    EXPECT_LT(frame.bottom, rc.bottom);
  }
  RECT childFrame = VisibleFrame(child, childRc);
  EXPECT_TRUE(EqualRect(&childFrame, &childRc));
  DestroyWindow(window);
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
  RemoveDirectoryW(Widen(folder).c_str());
  ASSERT_EQ(GetFileAttributesW(Widen(folder).c_str()), INVALID_FILE_ATTRIBUTES) << folder;
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), "--only=pattern,hung \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  ASSERT_TRUE(WaitUntilHung(atlas));
  HoldKey(VK_ESCAPE, true);
  HoldKey(VK_ESCAPE, false);
  EXPECT_EQ(atlas.WaitForExit(60000), 3u) << atlas.Output();
  EXPECT_NE(atlas.Output().find("stopped: Esc was pressed"), std::string::npos) << atlas.Output();
  EXPECT_EQ(GetFileAttributesW(Widen(folder).c_str()), INVALID_FILE_ATTRIBUTES)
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

const char kInsistentCoverTitle[] = "LUMIPANE test: always on top";

// A top-most window that puts itself above every other again and again, as
// a user's always-on-top program may: made and raised by a thread of its
// own, every 5 ms, so that no wait of the test's own thread delays it.
class InsistentCover {
 public:
  explicit InsistentCover(RECT rc) : rect_(rc) {
    thread_ = CreateThread(0, 0, Run, this, 0, 0);
    WaitForSingleObject(shown_, 5000);
  }
  ~InsistentCover() {
    stop_ = true;
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(shown_);
  }
  InsistentCover(const InsistentCover &) = delete;
  InsistentCover &operator=(const InsistentCover &) = delete;

 private:
  static DWORD WINAPI Run(void *p) {
    InsistentCover *self = static_cast<InsistentCover *>(p);
    TargetOptions o;
    o.text = kInsistentCoverTitle;
    o.style = WS_POPUP | WS_VISIBLE;
    o.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    o.rect = self->rect_;
    HWND cover = CreateTarget(o);
    SetEvent(self->shown_);
    while (!self->stop_) {
      SetWindowPos(cover, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      Pump(5);
    }
    DestroyWindow(cover);
    return 0;
  }
  RECT rect_;
  volatile bool stop_ = false;
  HANDLE shown_ = CreateEventA(0, TRUE, FALSE, 0);
  HANDLE thread_ = 0;
};

// The user's top-most windows: one left open over where the half-off-screen
// target shows, which the target must open above, and one that keeps
// itself above the top-level target, which can then not be measured. The
// run says why, records that target's cells so, and measures the other as
// recorded.
TEST(Atlas, ScenesOpenAboveTheUsersWindowsAndOneKeptCoveredIsNotMeasured) {
  int right = GetSystemMetrics(SM_CXSCREEN);
  TargetOptions left;
  left.text = "LUMIPANE test: top-most, left open";
  left.style = WS_POPUP | WS_VISIBLE;
  left.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  left.rect = RECT{right - 200, 460, right, 720};
  HWND leftOpen = CreateTarget(left);
  InsistentCover cover(RECT{60, 460, 400, 720});
  std::string folder = LaneFolder() + "-covered";
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"),
                     "--only=pattern,half-off-screen \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  DWORD code = atlas.WaitForExit(300000);
  DestroyWindow(leftOpen);
  ASSERT_EQ(code, 0u) << atlas.Output();
  EXPECT_NE(atlas.Output().find("not measured: the top-level window, from BitBlt on: another "
                                "program's window covers it: \"" +
                                std::string(kInsistentCoverTitle) + "\""),
            std::string::npos)
      << atlas.Output();

  std::string tsv = ReadWholeFile(folder + "\\atlas.tsv");
  std::vector<RecordedCell> cells = ParseAtlasTsv(tsv), recorded = ParseAtlasTsv(RecordedTable());
  ASSERT_EQ(cells.size(), 2 * kMethodsInAtlas) << tsv;
  for (const RecordedCell &cell : cells) {
    SCOPED_TRACE(cell.target + ", " + cell.method);
    if (cell.target == "pattern") {
      EXPECT_EQ(cell.verdict, "-");
      continue;
    }
    const RecordedCell *r = Find(recorded, cell);
    if (!r) continue;  // no atlas recorded for this system
    EXPECT_EQ(cell.rv, r->rv);
    EXPECT_EQ(cell.verdict, r->verdict);
  }
  for (const std::string &line : Split(tsv, "\n"))
    if (line.rfind("pattern\t", 0) == 0) EXPECT_NE(line.find("\tnot measured: "), std::string::npos) << line;
}

BOOL CALLBACK ListNotepads(HWND window, LPARAM lParam) {
  if (ClassOf(window) == "Notepad" && IsWindowVisible(window))
    reinterpret_cast<std::vector<HWND> *>(lParam)->push_back(window);
  return TRUE;
}

std::vector<HWND> Notepads() {
  std::vector<HWND> found;
  EnumWindows(ListNotepads, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A notepad the user has open: the atlas measures one of its own beside it
// and closes that one only, leaving the user's where it was and not
// top-most.
TEST(Atlas, MeasuresItsOwnNotepadBesideTheUsersOpenOne) {
  ASSERT_TRUE(Notepads().empty());
  wchar_t system[MAX_PATH] = L"";
  GetSystemDirectoryW(system, MAX_PATH);
  ChildProcess users;
  std::string notepad = Utf8(system) + "\\notepad.exe";
  ASSERT_TRUE(users.Start(notepad.c_str(), "\"" + notepad + "\""));
  std::vector<HWND> open;
  ASSERT_TRUE(WaitUntil([&] { return (open = Notepads()).size() == 1; }, 20000));
  SetWindowPos(open[0], 0, 500, 120, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT before;
  GetWindowRect(open[0], &before);

  std::string folder = LaneFolder() + "-notepad";
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), "--only=notepad \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  DWORD code = atlas.WaitForExit(300000);
  EXPECT_EQ(code, 0u) << atlas.Output();
  EXPECT_EQ(atlas.Output().find("not measured"), std::string::npos) << atlas.Output();
  std::vector<RecordedCell> cells = ParseAtlasTsv(ReadWholeFile(folder + "\\atlas.tsv"));
  EXPECT_EQ(cells.size(), kMethodsInAtlas);

  std::vector<HWND> left;
  EXPECT_TRUE(WaitUntil([&] { return (left = Notepads()).size() == 1; }, 10000))
      << left.size() << " notepads are open";
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(left[0], open[0]);
  RECT after;
  GetWindowRect(open[0], &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << after.left << "," << after.top;
  EXPECT_EQ(GetWindowLongPtrA(open[0], GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  users.End(open[0], 10000);
}

TEST(Atlas, WithoutAPanelBesideItSaysSoAndFails) {
  std::string alone = TestFolder() + "atlas-alone\\";
  CreateDirectoryW(Widen(alone).c_str(), 0);
  std::string program = alone + "lumipane-atlas.exe";
  ASSERT_TRUE(CopyFileW(Widen(BesideThisProgram("lumipane-atlas.exe")).c_str(), Widen(program).c_str(), FALSE));
  {
    AtlasProcess atlas(program, "");
    ASSERT_TRUE(atlas.started());
    EXPECT_EQ(atlas.WaitForExit(60000), 1u);
    EXPECT_NE(atlas.Output().find("there is no panel beside this program"), std::string::npos)
        << atlas.Output();
  }
  EXPECT_TRUE(OurProcessesLeft().empty());
  DeleteFileW(Widen(program).c_str());
  RemoveDirectoryW(Widen(alone).c_str());
}

// The threads of the panel the atlas started, held as a panel that stops
// answering is held: none of them runs until Resume.
class HeldPanel {
 public:
  ~HeldPanel() { Resume(); }
  // The atlas's panel's threads suspended; false where there is no panel.
  bool Hold() {
    DWORD pid = PanelProcessId();
    if (!pid) return false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
      if (entry.th32OwnerProcessID != pid) continue;
      HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
      if (thread && SuspendThread(thread) != static_cast<DWORD>(-1))
        held_.push_back(thread);
      else if (thread)
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return !held_.empty();
  }
  void Resume() {
    for (HANDLE thread : held_) {
      ResumeThread(thread);
      CloseHandle(thread);
    }
    held_.clear();
  }

 private:
  static DWORD PanelProcessId() {
    DWORD pid = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
      if (_stricmp(entry.szExeFile, "lumipane.exe") == 0) pid = entry.th32ProcessID;
    CloseHandle(snapshot);
    return pid;
  }
  std::vector<HANDLE> held_;
};

// The panel stops answering once the first scene shows, before the atlas
// pins it: every message the atlas sends it has a time-out, so the run ends
// within a bound, saying why, and takes the panel and the scene with it.
TEST(Atlas, APanelThatStopsAnsweringEndsTheRunSayingWhy) {
  ASSERT_TRUE(OurProcessesLeft().empty());
  std::string folder = LaneFolder() + "-silent-panel";
  RemoveDirectoryW(Widen(folder).c_str());
  ASSERT_EQ(GetFileAttributesW(Widen(folder).c_str()), INVALID_FILE_ATTRIBUTES) << folder;
  AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), "--only=pattern \"" + folder + "\"");
  ASSERT_TRUE(atlas.started());
  ASSERT_TRUE(WaitUntil([] { return AtlasWindowsLeft() > 0; }, 120000)) << atlas.Output();
  HeldPanel panel;
  ASSERT_TRUE(panel.Hold());
  // Pinning gives up once the panel has not taken a message in 5 s, then
  // the panel gets 10 s to close before it is ended.
  DWORD code = atlas.WaitForExit(90000);
  panel.Resume();
  EXPECT_EQ(code, 1u) << atlas.Output();
  EXPECT_NE(atlas.Output().find("lumipane-atlas: the top-level window: the panel stopped answering"),
            std::string::npos)
      << atlas.Output();
  EXPECT_EQ(GetFileAttributesW(Widen(folder).c_str()), INVALID_FILE_ATTRIBUTES)
      << "an atlas that failed left its folder";
  std::vector<std::string> left;
  EXPECT_TRUE(WaitUntil([&] { return (left = OurProcessesLeft()).empty(); }, 10000)) << left[0];
  EXPECT_EQ(AtlasWindowsLeft(), 0);
}

// lumipane-atlas.exe at a path the ANSI calls cannot name, started with
// arguments, its output (UTF-8) kept; its exit code, or STILL_ACTIVE where it
// was ended after timeoutMs.
DWORD RunAtlasAt(const std::wstring &program, const std::string &arguments, DWORD timeoutMs,
                 std::string *output) {
  std::string outputPath = TestFolder() + "atlas-wide-output.txt";
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, 0, TRUE};
  HANDLE file = CreateFileW(Widen(outputPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherited, CREATE_ALWAYS, 0, 0);
  std::string display = RunningOnWine() ? " --display=x11" : "";
  DWORD code = STILL_ACTIVE;
  {
    ChildProcess atlas;
    if (atlas.Start(0, "\"" + Utf8(program) + "\" --yes" + display + " " + arguments, file))
      code = atlas.WaitForExit(timeoutMs);
  }  // ended here where it still runs
  CloseHandle(file);
  *output = ReadWholeFile(outputPath);
  DeleteFileW(Widen(outputPath).c_str());
  return code;
}

// The atlas and its panel in a folder named in Greek and Chinese, which no
// single ANSI code page holds: it finds its panel, makes its dated folder
// beside itself and writes the atlas there, and says where in UTF-8.
TEST(Atlas, RunsFromAFolderNamedInAnyScript) {
  const std::wstring home = Widen(TestFolder()) + L"atlas-\u0391\u03c4\u03bb\u03b1\u03c2-\u5730\u56fe";
  CreateDirectoryW(home.c_str(), 0);
  for (const char *name : {"lumipane-atlas.exe", "lumipane.exe"})
    ASSERT_TRUE(CopyFileW(Widen(BesideThisProgram(name)).c_str(),
                          (home + L"\\" + Widen(name)).c_str(), FALSE))
        << name;
  std::string output;
  DWORD code = RunAtlasAt(home + L"\\lumipane-atlas.exe", "--only=pattern", 300000, &output);
  EXPECT_EQ(code, 0u) << output;
  EXPECT_NE(output.find("the atlas is in " + Utf8(home) + "\\atlas-"), std::string::npos) << output;

  WIN32_FIND_DATAW found = {};
  HANDLE search = FindFirstFileW((home + L"\\atlas-*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE) << "no dated folder beside the program";
  FindClose(search);
  std::wstring dated = home + L"\\" + found.cFileName;
  std::string tsv;
  {
    HANDLE file = CreateFileW((dated + L"\\atlas.tsv").c_str(), GENERIC_READ, FILE_SHARE_READ, 0,
                              OPEN_EXISTING, 0, 0);
    char buffer[65536];
    DWORD read = 0;
    if (file != INVALID_HANDLE_VALUE && ReadFile(file, buffer, sizeof buffer, &read, 0))
      tsv.assign(buffer, read);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  EXPECT_EQ(ParseAtlasTsv(tsv).size(), 6u) << tsv;

  for (const wchar_t *name : {L"atlas.tsv", L"atlas.md", L"atlas.png", L"atlas.bmp"})
    DeleteFileW((dated + L"\\" + name).c_str());
  RemoveDirectoryW(dated.c_str());
  for (const wchar_t *name : {L"lumipane-atlas.exe", L"lumipane.exe"})
    DeleteFileW((home + L"\\" + name).c_str());
  RemoveDirectoryW(home.c_str());
  EXPECT_TRUE(OurProcessesLeft().empty());
}

// A folder named on the command line that cannot be made (its parent is
// missing) or cannot be written: the atlas says so in the system's words,
// names a folder that can be written, and starts nothing.
TEST(Atlas, AFolderThatCannotBeWrittenIsRefusedInTheSystemsWords) {
  struct Case {
    std::string folder;
    DWORD error;  // 0: whatever the system answers
  };
  std::vector<Case> cases = {{TestFolder() + "no-such-parent\\atlas", ERROR_PATH_NOT_FOUND}};
  // Under Wine, a folder that exists but takes no new file even from root.
  if (RunningOnWine()) cases.push_back({"Z:\\proc", 0});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    AtlasProcess atlas(BesideThisProgram("lumipane-atlas.exe"), "\"" + c.folder + "\"");
    ASSERT_TRUE(atlas.started());
    EXPECT_EQ(atlas.WaitForExit(60000), 1u) << atlas.Output();
    std::string said = atlas.Output();
    std::string expected = "lumipane-atlas: cannot write into the folder " + c.folder + ": ";
    ASSERT_EQ(said.rfind(expected, 0), 0u) << said;
    std::string why = said.substr(expected.size(), said.find(';') - expected.size());
    if (c.error) EXPECT_EQ(why, SystemMessage(c.error));
    EXPECT_EQ(why.find("error "), std::string::npos) << "a bare number: " << why;
    EXPECT_NE(said.find("; name one that can be written, such as one in " + UsersOwnFolder()),
              std::string::npos)
        << said;
    EXPECT_TRUE(OurProcessesLeft().empty());
  }
  EXPECT_EQ(GetFileAttributesW(Widen(TestFolder() + "no-such-parent").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The atlas asks the system for no more than the user's own rights, so
// that it is never virtualised: files it cannot write are refused, not
// sent elsewhere.
TEST(Atlas, AsksForTheUsersOwnRights) {
  std::string path = BesideThisProgram("lumipane-atlas.exe");
  std::string manifest = ManifestText(path);
  ASSERT_FALSE(manifest.empty()) << path << " has no RT_MANIFEST resource 1";
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
            std::string::npos)
      << manifest;
  // The manifest as the system reads it, trust section and all.
  EXPECT_TRUE(ManifestContext(path).valid()) << SystemMessage(GetLastError());
}

}  // namespace

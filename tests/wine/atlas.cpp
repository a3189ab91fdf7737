#include "tests/wine/atlas.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

const char kAtlasSwitch[] = "--atlas";
const char kHungTargetSwitch[] = "--hung-target";

namespace {

// ---------------------------------------------------------------------------
// The pattern every target of the test's own paints: four coloured quarters
// and a white square in the middle, so that a capture shows at a glance
// which part of the window it holds.

const char kPatternClass[] = "LumipaneAtlasPattern";
const COLORREF kQuarters[4] = {RGB(220, 40, 40), RGB(40, 180, 60), RGB(40, 80, 220),
                               RGB(240, 200, 40)};
const COLORREF kKeyColour = kQuarters[1];  // the colour-keyed target's hole

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT rc = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
}

void PaintPattern(HDC dc, RECT rc) {
  int midX = (rc.left + rc.right) / 2, midY = (rc.top + rc.bottom) / 2;
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  Fill(dc, rc.left, rc.top, midX, midY, kQuarters[0]);
  Fill(dc, midX, rc.top, rc.right, midY, kQuarters[1]);
  Fill(dc, rc.left, midY, midX, rc.bottom, kQuarters[2]);
  Fill(dc, midX, midY, rc.right, rc.bottom, kQuarters[3]);
  Fill(dc, midX - w / 8, midY - h / 8, midX + w / 8, midY + h / 8, RGB(255, 255, 255));
}

LRESULT CALLBACK PatternProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  RECT client;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      GetClientRect(hwnd, &client);
      PaintPattern(dc, client);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      GetClientRect(hwnd, &client);
      PaintPattern(reinterpret_cast<HDC>(wParam), client);
      return 0;
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND PatternWindow(const char *title, RECT rc, DWORD style, DWORD exStyle = 0, HWND parent = 0,
                   int id = 0) {
  TestClass(kPatternClass, PatternProc);
  HWND hwnd = CreateWindowExA(exStyle, kPatternClass, title, style, rc.left, rc.top,
                              rc.right - rc.left, rc.bottom - rc.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(0), 0);
  UpdateWindow(hwnd);
  Pump(150);
  return hwnd;
}

// ---------------------------------------------------------------------------
// The targets. Each scene is made anew for its target and taken down after.

const RECT kPlace = {80, 480, 380, 700};  // clear of the panel and of the cursor's rest
const POINT kCursorRest = {900, 850};
const DWORD kFramed = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
// Past the time after which the system counts a window that takes no
// messages as hung (5 s).
const DWORD kHungAfterMs = 5500;
// A click that has not returned by then is blocked on its target.
const DWORD kBlockedMs = 3000;
const UINT kStopAnswering = WM_APP + 1;
const char kHungTitle[] = "LUMIPANE atlas: stopped answering";

struct Scene {
  HWND target = 0;
  POINT pinAt = {0, 0};     // where the cursor finds the target
  HWND other = 0;           // the scene's other window of this process, if any
  PROCESS_INFORMATION process = {};  // the target's own process, if any
};

Scene OnTarget(HWND target) {
  Scene s;
  s.target = target;
  s.pinAt = ClientPointOnScreen(target, 40, 40);
  return s;
}

Scene TopLevel() { return OnTarget(PatternWindow("LUMIPANE atlas: pattern", kPlace, kFramed)); }

Scene ChildControl() {
  TargetOptions o;
  o.text = "LUMIPANE atlas: parent";
  o.rect = kPlace;
  o.colour = RGB(128, 128, 128);
  HWND parent = CreateTarget(o);
  Scene s = OnTarget(
      PatternWindow("", RECT{40, 30, 240, 150}, WS_CHILD | WS_VISIBLE, 0, parent, 1001));
  s.pinAt = ClientPointOnScreen(s.target, 20, 20);
  s.other = parent;
  return s;
}

Scene LayeredByAttributes(const char *title, COLORREF key, BYTE alpha, DWORD flags) {
  Scene s = OnTarget(PatternWindow(title, kPlace, kFramed, WS_EX_LAYERED));
  SetLayeredWindowAttributes(s.target, key, alpha, flags);
  Pump(150);
  return s;
}

Scene LayeredWithAlpha() {
  return LayeredByAttributes("LUMIPANE atlas: alpha 160", 0, 160, LWA_ALPHA);
}

// The green quarter is the key: the window has a hole there.
Scene LayeredWithColourKey() {
  return LayeredByAttributes("LUMIPANE atlas: colour key", kKeyColour, 255, LWA_COLORKEY);
}

// A popup whose whole picture is given once by UpdateLayeredWindow: a
// 32-bit DIB, opaque, the pattern drawn into it.
Scene DrawnByUpdateLayeredWindow() {
  SIZE size = {kPlace.right - kPlace.left, kPlace.bottom - kPlace.top};
  TestClass(kPatternClass, PatternProc);
  HWND hwnd = CreateWindowExA(WS_EX_LAYERED, kPatternClass, "LUMIPANE atlas: UpdateLayeredWindow",
                              WS_POPUP, kPlace.left, kPlace.top, size.cx, size.cy, 0, 0,
                              GetModuleHandleA(0), 0);
  BITMAPINFO info = TopDownBitmapInfo(size, 32);
  HDC screen = GetDC(0);
  void *bits = 0;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, 0, 0);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, dib);
  PaintPattern(dc, RECT{0, 0, size.cx, size.cy});
  GdiFlush();
  DWORD *pixel = static_cast<DWORD *>(bits);
  for (long i = 0; i < static_cast<long>(size.cx) * size.cy; ++i) pixel[i] |= 0xFF000000;
  POINT position = {kPlace.left, kPlace.top}, source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(hwnd, screen, &position, &size, dc, &source, 0, &blend, ULW_ALPHA);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
  ReleaseDC(0, screen);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  Pump(150);
  return OnTarget(hwnd);
}

// Its right half under a plain window above it.
Scene HalfCovered() {
  Scene s = OnTarget(PatternWindow("LUMIPANE atlas: half covered", kPlace, kFramed));
  TargetOptions o;
  o.text = "LUMIPANE atlas: cover";
  o.style = WS_POPUP | WS_VISIBLE;
  o.rect = RECT{(kPlace.left + kPlace.right) / 2, kPlace.top - 20, kPlace.right + 40,
                kPlace.bottom + 20};
  o.colour = RGB(128, 128, 128);
  s.other = CreateTarget(o);
  return s;
}

// Its right half past the screen's right edge.
Scene HalfOffTheScreen() {
  int right = GetSystemMetrics(SM_CXSCREEN), width = kPlace.right - kPlace.left;
  RECT rc = {right - width / 2, kPlace.top, right + width / 2, kPlace.bottom};
  return OnTarget(PatternWindow("LUMIPANE atlas: half off the screen", rc, kFramed));
}

// A process started for the scene, its top-level window found by its class
// (and caption, when given) once it shows.
struct ShownWindow {
  DWORD pid;
  const char *className;
  HWND found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM lParam) {
  ShownWindow *search = reinterpret_cast<ShownWindow *>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != search->pid || !IsWindowVisible(window) || ClassOf(window) != search->className)
    return TRUE;
  search->found = window;
  return FALSE;
}

Scene InProcessOfItsOwn(const std::string &commandLine, const char *className) {
  Scene s;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(0, line.data(), 0, 0, FALSE, 0, 0, 0, &startup, &s.process)) {
    ADD_FAILURE() << "could not start " << commandLine << ": error " << GetLastError();
    return s;
  }
  ShownWindow search = {s.process.dwProcessId, className, 0};
  WaitUntil([&] {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != 0;
  }, 60000);
  s.target = search.found;
  if (!s.target) ADD_FAILURE() << commandLine << " showed no window of class " << className;
  return s;
}

// This test program in a process of its own; it stops answering when the
// scene is pinned.
Scene StoppedAnswering() {
  Scene s = InProcessOfItsOwn("\"" + ThisProgram() + "\" " + kHungTargetSwitch, kPatternClass);
  if (s.target) s.pinAt = ClientPointOnScreen(s.target, 40, 40);
  return s;
}

// Wine's notepad, a program of its own, moved into place; found by the
// cursor on its caption, so that the target is its top-level window.
Scene Notepad() {
  Scene s = InProcessOfItsOwn("notepad.exe", "Notepad");
  if (!s.target) return s;
  SetWindowPos(s.target, 0, kPlace.left, kPlace.top, kPlace.right - kPlace.left,
               kPlace.bottom - kPlace.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(300);
  RECT rc;
  GetWindowRect(s.target, &rc);
  s.pinAt = POINT{rc.left + 60, rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
  return s;
}

void TakeDown(Scene &s) {
  if (s.process.hProcess) {
    if (s.target) PostMessageA(s.target, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(s.process.hProcess, 3000) == WAIT_TIMEOUT)
      TerminateProcess(s.process.hProcess, 0);
    WaitForSingleObject(s.process.hProcess, 10000);
    CloseHandle(s.process.hProcess);
    CloseHandle(s.process.hThread);
  } else {
    DestroyWindow(s.target);
  }
  DestroyWindow(s.other);
  Pump(100);
  s = Scene();
}

struct AtlasTarget {
  const char *name;
  const char *title;
  Scene (*make)();
  bool reduced;         // in the test run's atlas too
  bool stopsAnswering;  // made anew for every method, and made to hang once pinned
};

const AtlasTarget kTargets[] = {
    {"pattern", "top-level window", TopLevel, true, false},
    {"child", "child control", ChildControl, true, false},
    {"alpha", "SetLayeredWindowAttributes, alpha 160", LayeredWithAlpha, true, false},
    {"colour-key", "SetLayeredWindowAttributes, colour key", LayeredWithColourKey, true, false},
    {"update-layered", "UpdateLayeredWindow", DrawnByUpdateLayeredWindow, true, false},
    {"half-covered", "half covered", HalfCovered, true, false},
    {"half-off-screen", "half off the screen", HalfOffTheScreen, true, false},
    {"hung", "another process, not answering", StoppedAnswering, false, true},
    {"notepad", "notepad", Notepad, false, false},
};

struct AtlasMethod {
  int id;
  const char *name;
  const char *title;
};

const AtlasMethod kMethods[] = {
    {IDC_BITBLT, "bitblt", "BitBlt"},
    {IDC_BITBLT_CAPTUREBLT, "captureblt", "BitBlt+CAPTUREBLT"},
    {IDC_WM_PRINT, "wm-print", "WM_PRINT"},
    {IDC_PRINTWINDOW, "printwindow", "PrintWindow"},
    {IDC_PRINTWINDOW_M, "printwindow-m", "PrintWindow_M"},
    {IDC_ALPHAPRINTWINDOW, "alphaprintwindow", "AlphaPrintWindow"},
};

// ---------------------------------------------------------------------------
// Driving the panel

// Points at the scene's target until the report names it, pins it, and
// moves the cursor away, as the user goes over to the panel.
::testing::AssertionResult PinScene(const PanelProcess &app, const Scene &s) {
  if (!s.target) return ::testing::AssertionFailure() << "no target";
  app.Pin(false);
  ::testing::AssertionResult pointed = app.PointAt(s.pinAt);
  if (!pointed) return pointed;
  std::string handle = ReportedHandle(s.target);
  if (!WaitUntil([&] { return app.Report().find(handle) != std::string::npos; }))
    return ::testing::AssertionFailure() << "the report did not name the target (" << handle
                                         << "); it shows:\n" << app.Report();
  app.Pin(true);
  return app.PointAt(kCursorRest);
}

// What the display showed, once two reads in a row agree: the scene has
// finished painting.
Picture SettledDisplay(RECT rc) {
  Picture last = DisplayArea(rc);
  for (int read = 0; read < 20; ++read) {
    Pump(100);
    Picture now = DisplayArea(rc);
    if (now.pixels == last.pixels) return now;
    last = now;
  }
  return Picture();
}

double MillisecondsSince(LARGE_INTEGER start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

// The scene's own process ended, so that a panel blocked on its window
// goes on; then waits until the panel answers again.
void Unblock(const PanelProcess &app, Scene &s) {
  if (s.process.hProcess) TerminateProcess(s.process.hProcess, 0);
  WaitUntil([&] {
    DWORD_PTR answer;
    return SendMessageTimeoutA(app.panel(), WM_NULL, 0, 0, SMTO_NORMAL, 100, &answer) != 0;
  }, 20000);
}

PixelView ViewOf(const Picture &p) {
  return PixelView{reinterpret_cast<const uint32_t *>(p.pixels.data()), p.size.cx, p.size.cy};
}

// A picture as PPM; what lies off the screen as a grey checkerboard.
void WritePicture(const std::string &path, const Picture &p) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return;
  fprintf(file, "P6\n%ld %ld\n255\n", static_cast<long>(p.size.cx), static_cast<long>(p.size.cy));
  for (int y = 0; y < p.size.cy; ++y)
    for (int x = 0; x < p.size.cx; ++x) {
      COLORREF c = p.at(x, y);
      if (c == CLR_INVALID) c = ((x / 8 + y / 8) % 2) ? RGB(200, 200, 200) : RGB(150, 150, 150);
      unsigned char rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      fwrite(rgb, 1, 3, file);
    }
  fclose(file);
}

std::string ReportedValue(const PanelProcess &app) {
  std::string rv = app.ReportedResult();
  return rv.substr(rv.find(':') + 2);
}

AtlasCell MeasureCell(const PanelProcess &app, Scene &s, const AtlasTarget &target,
                      const AtlasMethod &method, const std::string &directory) {
  AtlasCell cell;
  cell.target = target.name;
  cell.targetTitle = target.title;
  cell.method = method.name;
  cell.methodTitle = method.title;
  RECT rc;
  GetWindowRect(s.target, &rc);
  cell.targetSize = SIZE{rc.right - rc.left, rc.bottom - rc.top};
  EmptyTheClipboard();
  Picture display = SettledDisplay(rc);
  cell.displayRead = !display.pixels.empty();
  if (method.id == kMethods[0].id)  // the target's picture in the atlas's first column
    WritePicture(directory + "/" + cell.target + ".display.ppm", display);

  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  DWORD_PTR answer;
  cell.blocked = !SendMessageTimeoutA(app.Control(method.id), BM_CLICK, 0, 0, SMTO_NORMAL,
                                      kBlockedMs, &answer);
  cell.ms = MillisecondsSince(start);
  if (cell.blocked) Unblock(app, s);

  cell.rv = ReportedValue(app);
  ClipboardPicture capture = ReadClipboard();
  cell.present = capture.readable;
  cell.size = capture.size;
  if (cell.present && cell.displayRead) cell.judgement = Judge(ViewOf(capture), ViewOf(display));
  if (cell.present) WritePicture(directory + "/" + cell.target + "." + cell.method + ".ppm", capture);
  return cell;
}

void WriteTable(const std::string &path, const std::vector<AtlasCell> &cells) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) {
    ADD_FAILURE() << "cannot write " << path;
    return;
  }
  std::string wine = WineVersion();
  fprintf(file, "# %s, %d-bit\n", wine.empty() ? "Windows" : ("Wine " + wine).c_str(),
          static_cast<int>(sizeof(void *) * 8));
  fprintf(file, "target\ttarget_title\tmethod\tmethod_title\trv\tms\tsize\tverdict\tmatch\tcolour\tnote\n");
  for (const AtlasCell &c : cells) {
    char size[32] = "-", match[16] = "-", colour[16] = "-";
    if (c.present) snprintf(size, sizeof size, "%ldx%ld", static_cast<long>(c.size.cx),
                            static_cast<long>(c.size.cy));
    if (c.VerdictText() != "-") snprintf(match, sizeof match, "%d%%", c.judgement.matchPercent);
    if (c.VerdictText() == "blank")
      snprintf(colour, sizeof colour, "%02X%02X%02X", GetRValue(c.judgement.colour),
               GetGValue(c.judgement.colour), GetBValue(c.judgement.colour));
    const char *note = c.blocked ? "blocked" : !c.displayRead ? "display not read" : "-";
    fprintf(file, "%s\t%s\t%s\t%s\t%s\t%.1f\t%s\t%s\t%s\t%s\t%s\n", c.target.c_str(),
            c.targetTitle.c_str(), c.method.c_str(), c.methodTitle.c_str(), c.rv.c_str(), c.ms,
            size, c.VerdictText().c_str(), match, colour, note);
  }
  fclose(file);
}

}  // namespace

std::string AtlasCell::VerdictText() const {
  return present && displayRead ? VerdictName(judgement.verdict) : "-";
}

size_t AtlasCellCount(AtlasScope scope) {
  size_t targets = 0;
  for (const AtlasTarget &target : kTargets) targets += scope == AtlasScope::kFull || target.reduced;
  return targets * (sizeof kMethods / sizeof kMethods[0]);
}

std::vector<AtlasCell> MakeAtlas(const PanelProcess &app, AtlasScope scope,
                                 const std::string &directory) {
  std::vector<AtlasCell> cells;
  for (const AtlasTarget &target : kTargets) {
    if (scope == AtlasScope::kReduced && !target.reduced) continue;
    Scene s;
    for (const AtlasMethod &method : kMethods) {
      if (!s.target || target.stopsAnswering) {
        TakeDown(s);
        s = target.make();
        ::testing::AssertionResult pinned = PinScene(app, s);
        if (!pinned) {
          ADD_FAILURE() << "pinning the " << target.title << ": " << pinned.message();
          break;
        }
        if (target.stopsAnswering) {
          PostMessageA(s.target, kStopAnswering, 0, 0);
          Pump(kHungAfterMs);
        }
      }
      cells.push_back(MeasureCell(app, s, target, method, directory));
    }
    TakeDown(s);
  }
  app.Pin(false);
  WriteTable(directory + "/atlas.tsv", cells);
  return cells;
}

std::vector<RecordedCell> RecordedAtlas(int wineMajor) {
  std::vector<RecordedCell> cells;
  if (!wineMajor) return cells;
  // The test program lies in build/<architecture>/ of the checkout.
  std::string path =
      BesideThisProgram("..\\..\\docs\\atlas\\wine" + std::to_string(wineMajor) + ".tsv");
  FILE *file = fopen(path.c_str(), "r");
  if (!file) return cells;
  char line[1024];
  while (fgets(line, sizeof line, file)) {
    std::string text(line);
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    std::vector<std::string> f = Split(text, "\t");
    if (text[0] == '#' || f.size() < 8 || f[0] == "target") continue;
    cells.push_back(RecordedCell{f[0], f[2], f[4], f[7]});
  }
  fclose(file);
  return cells;
}

int RunAtlas(const char *directory) {
  PanelProcess app;
  ::testing::AssertionResult started = app.Start();
  if (!started) {
    fprintf(stderr, "atlas: %s\n", started.message());
    return 1;
  }
  std::vector<AtlasCell> cells = MakeAtlas(app, AtlasScope::kFull, directory);
  DWORD code = app.Close();
  size_t expected = AtlasCellCount(AtlasScope::kFull);
  printf("atlas: %u of %u cells in %s; the panel exited with %lu\n",
         static_cast<unsigned>(cells.size()), static_cast<unsigned>(expected), directory,
         static_cast<unsigned long>(code));
  return cells.size() == expected && code == 0 ? 0 : 1;
}

// Paints the pattern at the scene's place and answers messages until it is
// told to stop; then it never answers again, until its process is ended.
int RunHungTarget() {
  HWND target = PatternWindow(kHungTitle, kPlace, kFramed);
  MSG msg;
  while (IsWindow(target) && GetMessageA(&msg, 0, 0, 0) > 0) {
    if (msg.message == kStopAnswering) Sleep(INFINITE);
    DispatchMessageA(&msg);
  }
  return 0;
}

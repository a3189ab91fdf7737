/*
 * Test support for gtest suites that start the panel program as a child process, drive it through
 * PanelDriver, read its text report back, and give it windows of this process to inspect. Each
 * ChildProcess records its process handle in one list guarded by a critical section, so that
 * EndEveryChildProcess, run from another thread, can end whatever is still running. Other helpers
 * register and paint target windows, set this process's DPI awareness, send real mouse and
 * keyboard input, read screen pixels and the clipboard, and name windows in failures. When
 * LUMIPANE_RESULTS is set, window titles of processes the test did not start are left out of those
 * failures.
 */
#include "tests/windows/harness.h"

#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "borrow/error_words.h"
#include "borrow/kept_processes.h"
#include "borrow/unix_command.h"
#include "borrow/utf8.h"

std::string ClassOf(HWND window) {
  // Starts empty, so a call that writes nothing still converts to an empty string.
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return Utf8(name);
}

// Each delimiter ends one piece, so "a,,b" split at "," gives {"a", "", "b"}, a trailing delimiter
// gives a trailing "", and empty text gives {""}. The delimiter must not be empty: begin would
// never move past it.
std::vector<std::string> Split(const std::string &text, const char *delimiter) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (;;) {
    size_t end = text.find(delimiter, begin);
    // A length of npos takes the rest of the text; otherwise the piece runs up to, but not
    // including, the delimiter.
    pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return pieces;
    begin = end + strlen(delimiter);
  }
}

// ---------------------------------------------------------------------------
// The panel process

namespace {

// The program under test: the lumipane.exe (or a test's build of it) built
// next to this program, of the same architecture.
std::string ProgramPath(const char *program) { return BesideThisProgram(program); }

}  // namespace

std::string ProjectFile(const std::string &name) {
  // Looks one folder up from this program, then two; the first path that exists wins.
  for (const char *up : {"..\\", "..\\..\\"}) {
    std::string path = BesideThisProgram(up + name);
    if (GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return path;
  }
  return "";
}

namespace {

// The processes started and not yet ended, for EndEveryChildProcess, which
// runs on another thread.
struct Started {
  // Runs during static initialisation, so the lock is ready before any Track or
  // EndEveryChildProcess call.
  Started() { InitializeCriticalSection(&lock); }
  CRITICAL_SECTION lock;
  std::vector<HANDLE> processes;
} started;

// Both adding and removing hold the lock, so EndEveryChildProcess never walks a list that is being
// changed; removal drops every copy of the handle.
void Track(HANDLE process, bool running) {
  EnterCriticalSection(&started.lock);
  std::vector<HANDLE> &p = started.processes;
  if (running)
    p.push_back(process);
  else
    p.erase(std::remove(p.begin(), p.end(), process), p.end());
  LeaveCriticalSection(&started.lock);
}

}  // namespace

void EndEveryChildProcess() {
  EnterCriticalSection(&started.lock);
  // Terminates every process first and only then waits up to 10 s for each, so the waits overlap
  // rather than add up; Track on another thread blocks until the lock is released.
  for (HANDLE process : started.processes) TerminateProcess(process, 99);
  for (HANDLE process : started.processes) WaitForSingleObject(process, 10000);
  LeaveCriticalSection(&started.lock);
}

::testing::AssertionResult ChildProcess::Start(const char *path, const std::string &commandLine,
                                               HANDLE output) {
  if (StartProcess(path, commandLine, 0, output, &info_)) {
    // Only a process that really started is tracked; a failure leaves info_ untouched.
    Track(info_.hProcess, true);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "could not start " << commandLine << ": "
                                       << SystemMessage(GetLastError());
}

DWORD ChildProcess::WaitForExit(DWORD timeoutMs) const {
  // Polls with a zero timeout inside WaitUntil, which pumps between tries.
  WaitUntil([&] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs);
  // Preset, so a failed GetExitCodeProcess also reads as still running.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void ChildProcess::End(HWND window, DWORD waitMs) {
  // info_ is reset at the end, so a second End, such as the destructor's after an explicit one,
  // does nothing.
  if (!info_.hProcess) return;
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  // With waitMs 0 and no window, as from the destructors, a running process is terminated at once.
  if (WaitForExit(waitMs) == STILL_ACTIVE) {
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 10000);
  }
  // Removed from the list before the handle is closed, so EndEveryChildProcess never uses a closed
  // handle.
  Track(info_.hProcess, false);
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
  info_ = PROCESS_INFORMATION();
}

PanelProcess::~PanelProcess() { process_.End(0, 0); }

::testing::AssertionResult PanelProcess::Start(const std::string &arguments, const char *program) {
  std::string path = ProgramPath(program);
  DWORD start = GetTickCount();
  ::testing::AssertionResult started =
      process_.Start(path.c_str(), "\"" + path + "\"" + (arguments.empty() ? "" : " " + arguments));
  if (!started) return started << " after " << GetTickCount() - start << " ms";
  // Started under emulation, the 32-bit panel takes longer to appear.
  std::string why;
  // AwaitPanel gives a null handle and fills why on failure; panel_ then stays null, and TearDown
  // skips Close.
  panel_ = AwaitPanel(process_.info(), 60000, 10000, &why);
  if (panel_) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << why;
}

DWORD PanelProcess::Close() {
  // The process handle stays open until End runs in the destructor; the result is STILL_ACTIVE if
  // the process has not ended within 10 s.
  PostMessageA(panel_, WM_CLOSE, 0, 0);
  return WaitForExit(10000);
}

std::string TestedPanel::StableReport(DWORD stableMs, DWORD timeoutMs, const char *file,
                                      int line) const {
  std::string why;
  std::string report = SettledReport(stableMs, timeoutMs, &why);
  // The failure is recorded at the caller's line, but the report is still returned so the test can
  // go on.
  if (!why.empty()) ADD_FAILURE_AT(file, line) << why << "; it shows:\n" << Shown(report);
  return report;
}

POINT AwayFromTheTargets(int away) {
  RECT work;
  // Falls back to the whole primary screen when the work area cannot be read.
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
    SetRect(&work, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // Short of the corner itself, where Windows 8 opens its charms.
  int in = 20 + 10 * away;
  // With the work area ending at 1920,1040 and away 1, in is 30, giving 1890,1010.
  return POINT{work.right - in, work.bottom - in};
}

std::string LayoutAt96DpiMissing() {
  HDC screen = GetDC(0);
  int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(0, screen);
  if (dpi == 96) return "";
  return "its figures are the panel's layout at 100 % (96 dpi); this display is at " +
         std::to_string(dpi * 100 / 96) + " %";
}

POINT TestedPanel::FreePoint() const {
  RECT client;
  GetClientRect(panel_, &client);
  // 6 pixels in from the client's right edge, halfway down.
  return ClientPointOnScreen(panel_, client.right - 6, client.bottom / 2);
}

void TestedPanel::Click(int id) const {
  // The button presses and releases itself and notifies the panel before
  // the send returns, as for a click of the mouse.
  SendMessageA(Control(id), BM_CLICK, 0, 0);
}

::testing::AssertionResult TestedPanel::PointAt(POINT pt) const {
  if (PanelDriver::PointAt(pt, 10000)) return ::testing::AssertionSuccess();
  // Uses the unsettled report, since the cursor never reached the point and a settled one may
  // never come.
  return ::testing::AssertionFailure() << "the report did not show the cursor at " << pt.x << ","
                                       << pt.y << " within 10 s; its first line: "
                                       << ::ReportLine(Report(), 0);
}

std::string TestedPanel::ReportLine(size_t index, const char *file, int line) const {
  // The leading :: picks the free ReportLine over this member of the same name; the report must
  // stay unchanged for 400 ms, within 5 s.
  return ::ReportLine(StableReport(400, 5000, file, line), index);
}

std::string TestedPanel::ReportedResult(const char *file, int line) const {
  return ::ReportedResult(StableReport(400, 5000, file, line));
}

HWND TestedPanel::PinnedTarget(const TargetOptions &options, const char *file, int line) const {
  // The steps run in order: create, point at the target, wait until it is named, settle, pin, move
  // away. Each failure is only recorded, and the window is returned regardless.
  HWND target = CreateTarget(options);
  ::testing::AssertionResult pointed = PointAt(ClientPointOnScreen(target, 40, 40));
  if (!pointed) ADD_FAILURE_AT(file, line) << "pinning a target: " << pointed.message();
  // Pinned only once the panel has taken it for its target: a pin made
  // while it still reported another window would pin that one.
  if (!WaitUntil([&] { return NamesTarget(target); }))
    ADD_FAILURE_AT(file, line) << "the panel did not take the new window " << ReportedHandle(target)
                               << " for its target; it reports:\n" << Shown(Report());
  // Settles before pinning, so the pin acts on the report that names the new target.
  StableReport(400, 5000, file, line);
  Pin(true);
  pointed = PointAt(AwayFromTheTargets());
  if (!pointed) ADD_FAILURE_AT(file, line) << "leaving the pinned target: " << pointed.message();
  return target;
}

::testing::AssertionResult TestedPanel::LayerItself(int call) const {
  ::testing::AssertionResult pointed = PointAt(FreePoint());
  // Returns before pinning, so no layered change is made while the panel is not its own target.
  if (!pointed) return pointed << " (pointing at the panel itself)";
  // The panel must be pinned to itself before WS_EX_LAYERED is set, and that style must be set
  // before the layered call.
  Pin(true);
  Click(IDC_WS_EX_LAYERED);
  Click(call);
  return ::testing::AssertionSuccess();
}

void TestedPanel::Mouse(UINT message, int x, int y) const {
  // MAKELPARAM keeps the low 16 bits of each coordinate, so a negative x or y arrives as its two's
  // complement.
  SendMessageA(panel_, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

void TestedPanel::MoveTrackbar(int position) const {
  HWND bar = Control(IDC_ALPHA);
  // TBM_SETPOS only moves the thumb and notifies nobody, so the WM_HSCROLL the trackbar would send
  // is sent by hand, carrying the bar's handle.
  SendMessageA(bar, TBM_SETPOS, TRUE, position);
  SendMessageA(panel_, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(bar));
}

void PanelTest::SetUp() { ASSERT_TRUE(app.Start()); }

void PanelTest::TearDown() {
  // Skipped when Start found no panel; otherwise the panel must close by itself within 10 s with
  // exit code 0.
  if (app.panel()) EXPECT_EQ(app.Close(), 0u);
}

// ---------------------------------------------------------------------------
// Target windows

namespace {

const char kTargetClass[] = "LumipaneTestTarget";

// The colour comes from GWLP_USERDATA, set by CreateTarget. WM_PRINTCLIENT paints the same colour
// into the given DC, so a capture sees what the screen shows. The class has no background brush,
// so erasing is skipped.
LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT rc;
      GetClientRect(hwnd, &rc);
      HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
      FillRect(dc, &rc, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
      FillRect(reinterpret_cast<HDC>(wParam), &rc, brush);
      DeleteObject(brush);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void RegisterTargetClass() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = TargetProc;
  wc.hInstance = GetModuleHandleA(0);
  wc.hCursor = LoadCursorA(0, MAKEINTRESOURCEA(32512));
  wc.lpszClassName = kTargetClass;
  // Called by every CreateTarget; only the first registration takes effect.
  RegisterClassA(&wc);  // fails harmlessly when already registered
}

}  // namespace

const char *TargetClassName() { return kTargetClass; }

const char *TestClass(const char *name, WNDPROC proc, UINT style) {
  WNDCLASSA wc = {};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(0);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = name;
  // A name already registered keeps its first window procedure and style; a later call with
  // another proc changes nothing.
  RegisterClassA(&wc);  // fails harmlessly when already registered
  return name;
}

HWND CreateTarget(const TargetOptions &o) {
  RegisterTargetClass();
  const RECT &r = o.rect;
  // The rectangle gives position and size; id travels as the menu handle, which for a child window
  // is its control id.
  HWND hwnd = CreateWindowExA(o.exStyle, o.className ? o.className : kTargetClass, o.text, o.style,
                              r.left, r.top, r.right - r.left, r.bottom - r.top, o.parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(o.id)),
                              GetModuleHandleA(0), 0);
  // Set before UpdateWindow, so the first WM_PAINT already finds the colour.
  if (!o.className) SetWindowLongPtrA(hwnd, GWLP_USERDATA, o.colour);
  UpdateWindow(hwnd);
  // Gives the new window 150 ms to paint before the test looks at it.
  Pump(150);
  return hwnd;
}

TargetOptions LayeredTarget() {
  TargetOptions o;
  o.exStyle = WS_EX_LAYERED;
  return o;
}

const char kUnawareTargetSwitch[] = "--unaware-target";
// Left of the panel, which grows to the right edge on a scaled display, and
// on the screen also where the system scales it by 1.5.
const RECT kUnawareTargetRect = {40, 440, 240, 580};

namespace {

// Top-left, top-right; bottom-left, bottom-right.
const COLORREF kQuarterColours[2][2] = {{RGB(200, 40, 40), RGB(40, 170, 60)},
                                        {RGB(40, 60, 200), RGB(220, 200, 40)}};

}  // namespace

COLORREF QuarterColour(POINT client, SIZE clientSize) {
  if (client.x < 0 || client.y < 0 || client.x >= clientSize.cx || client.y >= clientSize.cy)
    return CLR_INVALID;
  // Row and column come from the halves: for a client of 200 x 140, point 100,69 is in row 0 (69 <
  // 70) and column 1 (100 >= 100), the top-right colour.
  return kQuarterColours[client.y >= clientSize.cy / 2][client.x >= clientSize.cx / 2];
}

namespace {

// Takes each quarter's colour from its own top-left corner through QuarterColour, so painting and
// lookup agree; at an odd width of 201 the split is at 100, matching the >= rule.
void PaintQuarters(HWND hwnd, HDC dc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  SIZE size = {rc.right, rc.bottom};
  const LONG xs[3] = {0, size.cx / 2, size.cx}, ys[3] = {0, size.cy / 2, size.cy};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) {
      RECT quarter = {xs[column], ys[row], xs[column + 1], ys[row + 1]};
      HBRUSH brush = CreateSolidBrush(QuarterColour(POINT{quarter.left, quarter.top}, size));
      FillRect(dc, &quarter, brush);
      DeleteObject(brush);
    }
}

LRESULT CALLBACK QuartersProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintQuarters(hwnd, dc);
      EndPaint(hwnd, &ps);
      // The panel, another process, reads it from the display, so the painting must reach the
      // screen without waiting.
      ShowPaintingNow();  // the panel, another process, reads it from the display
      return 0;
    }
    case WM_PRINTCLIENT: PaintQuarters(hwnd, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case kUnawareTargetHalfRegionMessage: {
      RECT rc;
      GetWindowRect(hwnd, &rc);
      // The region is in window coordinates, counted from the window's top-left corner and not the
      // client's, and covers its left half; the system owns the region once SetWindowRgn takes it.
      SetWindowRgn(hwnd, CreateRectRgn(0, 0, (rc.right - rc.left) / 2, rc.bottom - rc.top), TRUE);
      return 0;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

namespace {

template <class Call>
Call User32Call(const char *name) {
  // Looks the export up at run time; the result is null where user32 has no such function.
  return reinterpret_cast<Call>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

// Filled during static initialisation; each member is null on a system without that call.
const DpiCalls kDpiCalls = {
    User32Call<decltype(DpiCalls::setThreadContext)>("SetThreadDpiAwarenessContext"),
    User32Call<decltype(DpiCalls::windowContext)>("GetWindowDpiAwarenessContext"),
    User32Call<decltype(DpiCalls::awarenessOf)>("GetAwarenessFromDpiAwarenessContext"),
    User32Call<decltype(DpiCalls::sameContexts)>("AreDpiAwarenessContextsEqual")};

}  // namespace

const DpiCalls &Dpi() { return kDpiCalls; }

void SeePhysicalPixels() {
  typedef BOOL(WINAPI * SetContext)(DPI_AWARENESS_CONTEXT);
  SetContext setContext = User32Call<SetContext>("SetProcessDpiAwarenessContext");
  // Tries per-monitor V2, then per-monitor V1, then shcore's call, then system-aware, stopping at
  // the first that succeeds.
  if (setContext && (setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
                     setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)))
    return;
  wchar_t shcore[MAX_PATH];
  UINT length = GetSystemDirectoryW(shcore, MAX_PATH);
  // "\\shcore.dll" is 11 characters plus a terminator, so a directory shorter than MAX_PATH - 12
  // leaves room for it.
  if (length && length < MAX_PATH - 12) {
    wcscat(shcore, L"\\shcore.dll");
    if (HMODULE module = LoadLibraryW(shcore)) {
      typedef HRESULT(WINAPI * SetAwareness)(int);
      SetAwareness setAwareness = reinterpret_cast<SetAwareness>(
          reinterpret_cast<void (*)()>(GetProcAddress(module, "SetProcessDpiAwareness")));
      const int kPerMonitorAware = 2;  // PROCESS_PER_MONITOR_DPI_AWARE
      if (setAwareness && SUCCEEDED(setAwareness(kPerMonitorAware))) return;
    }
  }
  SetProcessDPIAware();
}

int RunUnawareTarget() {
  // Set before the window is made, so the window takes the unaware context; without the call the
  // thread keeps the process's awareness.
  if (Dpi().setThreadContext) Dpi().setThreadContext(DPI_AWARENESS_CONTEXT_UNAWARE);
  TargetOptions o;
  o.text = "LUMIPANE unaware target";
  o.className = TestClass("LumipaneQuartersTarget", QuartersProc);
  o.rect = kUnawareTargetRect;
  HWND target = CreateTarget(o);
  MSG msg;
  while (IsWindow(target) && GetMessageA(&msg, 0, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}

HWND RingOf(const PanelProcess &app) {
  // The caption is built from the panel's process id, e.g. "4242 - FRAME" for id 4242.
  return FindWindowA("#32770", (std::to_string(app.pid()) + " - FRAME").c_str());
}

RECT Inflated(RECT rc, int by) {
  InflateRect(&rc, by, by);
  return rc;
}

POINT ClientPointOnScreen(HWND window, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(window, &pt);
  return pt;
}

POINT ClientOffset(HWND window) {
  RECT rw;
  GetWindowRect(window, &rw);
  POINT origin = ClientPointOnScreen(window, 0, 0);
  // A window at 100,100 whose client starts at 108,131 gives 8,31.
  return POINT{origin.x - rw.left, origin.y - rw.top};
}


// The click carries its own absolute position, so that it lands where it
// is meant to even if the cursor was moved back meanwhile.
void ClickAt(POINT pt) {
  // Absolute input coordinates run from 0 to 65535 across the primary screen: x 959 on a screen
  // 1920 wide gives MulDiv(959, 65535, 1919) = 32750.
  SetCursorPos(pt.x, pt.y);
  INPUT input[2] = {};
  for (INPUT &i : input) {
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(pt.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    i.mi.dy = MulDiv(pt.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
  // Press and release go in one SendInput call, both at the same position.
  SendInput(2, input, sizeof(INPUT));
  Pump(150);
}

// Only the virtual key is sent; a key held down stays down until a matching call with down false.
void HoldKey(WORD key, bool down) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

POINT CentreOf(HWND window) {
  RECT rc;
  GetWindowRect(window, &rc);
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  return pt;
}

COLORREF ScreenPixel(POINT pt) {
  HDC screen = GetDC(0);
  // GetPixel gives CLR_INVALID for a point outside the screen.
  COLORREF colour = GetPixel(screen, pt.x, pt.y);
  ReleaseDC(0, screen);
  return colour;
}

namespace {

Picture PictureOf(const AtlasPicture &a) {
  Picture picture;
  picture.size = SIZE{a.width, a.height};
  // Copies the pixels row by row, as Picture::at indexes them.
  picture.pixels.assign(a.pixels.begin(), a.pixels.end());
  return picture;
}

}  // namespace

Picture DisplayArea(RECT rc) {
  return PictureOf(::DisplayArea(RunningOnWine() ? kXDisplay : kScreenDc, rc));
}

// A one-pixel picture; an empty one, from a failed read, makes at return CLR_INVALID.
COLORREF DisplayPixel(POINT pt) { return DisplayArea(RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}).at(0, 0); }

void ActivatePanel(HWND panel) {
  SetForegroundWindow(panel);
  // Waits up to 2 s, then goes on even if the panel did not come to the foreground.
  WaitUntil([&] { return GetForegroundWindow() == panel; }, 2000);
  Pump(100);
}

void PutTextOnClipboard(const char *text) {
  OpenClipboard(0);
  EmptyClipboard();
  // CF_TEXT needs the terminating nul, hence the extra byte; once set, the clipboard owns the
  // memory.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  memcpy(GlobalLock(memory), text, strlen(text) + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(0)) return text;
  if (HANDLE memory = GetClipboardData(CF_TEXT)) {
    // Copied while the memory is locked; "" when the clipboard cannot be opened or holds no text.
    text = static_cast<const char *>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

std::string ReportedHandle(HWND window) { return TargetField(HandleValue(window)); }

bool ReportNames(const std::string &report, HWND window) {
  return ReportNamesTarget(report, HandleValue(window));
}

SIZE WindowSize(HWND w) {
  RECT rc;
  GetWindowRect(w, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

Attributes LayeredAttributes(HWND w) {
  Attributes a = {};
  // The struct starts zeroed, so the fields read 0 when the call fails.
  a.ok = GetLayeredWindowAttributes(w, &a.key, &a.alpha, &a.flags);
  return a;
}

ClipboardPicture ReadClipboard() {
  ClipboardPicture picture;
  // A clipboard that cannot be opened gives present and readable both false.
  if (!OpenClipboard(0)) return picture;
  picture.present = IsClipboardFormatAvailable(CF_BITMAP) != FALSE;
  static_cast<Picture &>(picture) = PictureOf(PixelsOf(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))));
  picture.readable = !picture.pixels.empty();
  CloseClipboard();
  return picture;
}

void EmptyTheClipboard() {
  if (!OpenClipboard(0)) return;
  EmptyClipboard();
  CloseClipboard();
}

// A bitmap the panel put on the clipboard is read back here in full; the
// test programs have the panel's own architecture, as the panel's users'
// programs mostly do.
ClipboardPicture PanelProcess::ReadCapture() const {
  ClipboardPicture picture = ReadClipboard();
  // Only a bitmap that is offered but cannot be decoded is a failure; no bitmap at all is not.
  if (picture.present && !picture.readable)
    ADD_FAILURE() << "the clipboard holds a CF_BITMAP that this process cannot read";
  return picture;
}

// Only whether the variable is set matters, not its value.
bool InTheDownload() { return getenv("LUMIPANE_RESULTS") != 0; }

bool OwnWindow(HWND window) {
  DWORD process = 0;
  // A window that no longer exists counts as neither this process's nor a child's.
  if (!GetWindowThreadProcessId(window, &process)) return false;
  if (process == GetCurrentProcessId()) return true;
  EnterCriticalSection(&started.lock);
  // Compares against every process a ChildProcess has started and not ended, under the same lock
  // as Track.
  bool startedHere = std::any_of(started.processes.begin(), started.processes.end(),
                                 [&](HANDLE p) { return GetProcessId(p) == process; });
  LeaveCriticalSection(&started.lock);
  return startedHere;
}

std::string Described(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char handle[16];
  // The low 32 bits in eight hex digits: handle 0x200C4 prints as "000200C4".
  snprintf(handle, sizeof handle, "%08lX", HandleValue(window) & 0xFFFFFFFFul);
  std::string described = std::string(handle) + " " + ClassOf(window) + ", process " +
                          std::to_string(process) + (IsWindowVisible(window) ? ", shown" : ", hidden");
  if (!InTheDownload() || OwnWindow(window)) described += ", \"" + TextOf(window) + "\"";
  return described;
}

std::string Shown(const std::string &report) {
  const size_t kTitleLine = 5;
  // Index 3 is the report's fourth line, the one carrying " hw:" and the target's handle in hex.
  std::string target = ::ReportLine(report, 3);
  size_t field = target.find("hw:");
  if (!InTheDownload() || field == std::string::npos) return report;
  LONG handle = static_cast<LONG>(strtoul(target.c_str() + field + 3, 0, 16));
  if (OwnWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle)))) return report;
  size_t begin = 0;
  for (size_t i = 0; i < kTitleLine && begin != std::string::npos; ++i) {
    begin = report.find("\r\n", begin);
    if (begin != std::string::npos) begin += 2;
  }
  // A report with fewer than five line breaks is returned whole.
  if (begin == std::string::npos) return report;
  return report.substr(0, begin) + " (the title of another program's window, left out)";
}

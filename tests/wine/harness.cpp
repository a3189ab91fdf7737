#include "tests/wine/harness.h"

#include <commctrl.h>
#include <stdio.h>

void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (GetTickCount() - start < ms);
}

bool WaitUntil(const std::function<bool()> &condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    Pump(20);
  }
}

bool RunningOnWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != 0;
}

void NoteWineDifference(const char *what, const char *reason) {
  printf("[ KNOWN WINE DIFFERENCE ] %s: %s\n", what, reason);
  ::testing::Test::RecordProperty("wine_difference", what);
}

std::string TextOf(HWND window) {
  char text[2048] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, 2000, &length))
    return "";
  return std::string(text, length < sizeof text ? length : sizeof text - 1);
}

std::string ClassOf(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<std::string> SplitLines(const std::string &text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  for (;;) {
    size_t end = text.find("\r\n", begin);
    lines.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return lines;
    begin = end + 2;
  }
}

// ---------------------------------------------------------------------------
// The panel process

namespace {

std::string ProgramPath() {
  char path[MAX_PATH];
  GetModuleFileNameA(0, path, MAX_PATH);
  std::string dir(path);
  dir = dir.substr(0, dir.find_last_of("\\/") + 1);
  return dir + "lumipane.exe";
}

struct CaptionSearch {
  std::string caption;
  HWND found;
};

BOOL CALLBACK FindByCaption(HWND window, LPARAM lParam) {
  CaptionSearch *search = reinterpret_cast<CaptionSearch *>(lParam);
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  if (search->caption == text) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindTopLevel(const std::string &caption) {
  CaptionSearch search = {caption, 0};
  EnumWindows(FindByCaption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

PanelProcess::~PanelProcess() {
  if (process_.hProcess) {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
}

bool PanelProcess::Start() {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::string path = ProgramPath();
  std::vector<char> command(path.begin(), path.end());
  command.push_back('\0');
  if (!CreateProcessA(path.c_str(), command.data(), 0, 0, FALSE, 0, 0, 0, &startup, &process_))
    return false;
  pid_ = process_.dwProcessId;
  std::string caption = std::to_string(pid_) + " - LUMIPANE";
  WaitUntil([&] { return (panel_ = FindTopLevel(caption)) != 0; }, 20000);
  // The first tick publishes the first report.
  return panel_ && WaitUntil([&] { return !Report().empty(); }, 10000);
}

DWORD PanelProcess::Close() {
  PostMessageA(panel_, WM_CLOSE, 0, 0);
  WaitUntil([&] { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }, 10000);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

std::string PanelProcess::StableReport(DWORD stableMs, DWORD timeoutMs) const {
  std::string last = Report();
  DWORD since = GetTickCount(), start = since;
  while (GetTickCount() - start < timeoutMs) {
    Pump(50);
    std::string now = Report();
    if (now != last) {
      last = now;
      since = GetTickCount();
    } else if (GetTickCount() - since >= stableMs) {
      break;
    }
  }
  return last;
}

void PanelProcess::Click(int id) const {
  // The button presses and releases itself and notifies the panel before
  // the send returns, as for a click of the mouse.
  SendMessageA(Control(id), BM_CLICK, 0, 0);
}

void PanelProcess::Pin(bool pinned) const {
  SendMessageA(Control(IDC_HWND_FIXED), BM_SETCHECK, pinned ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::string PanelProcess::ReportLine(size_t index) const {
  std::vector<std::string> lines = SplitLines(StableReport());
  return index < lines.size() ? lines[index] : "";
}

std::string PanelProcess::ReportedResult() const {
  std::string line = ReportLine(2);
  return line.substr(0, line.find("    a:"));
}

HWND PanelProcess::PinnedTarget(const TargetOptions &options) const {
  HWND target = CreateTarget(options);
  PointAt(ClientPointOnScreen(target, 40, 40));
  StableReport();
  Pin(true);
  PointAt(POINT{900, 850});
  return target;
}

void PanelProcess::MoveTrackbar(int position) const {
  HWND bar = Control(IDC_ALPHA);
  SendMessageA(bar, TBM_SETPOS, TRUE, position);
  SendMessageA(panel_, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(bar));
}

void PanelTest::SetUp() { ASSERT_TRUE(app.Start()) << "the panel did not open"; }

void PanelTest::TearDown() {
  if (app.panel()) EXPECT_EQ(app.Close(), 0u);
}

// ---------------------------------------------------------------------------
// Target windows

namespace {

const char kTargetClass[] = "LumipaneTestTarget";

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
  RegisterClassA(&wc);  // fails harmlessly when already registered
}

}  // namespace

const char *TargetClassName() { return kTargetClass; }

HWND CreateTarget(const TargetOptions &o) {
  RegisterTargetClass();
  const RECT &r = o.rect;
  HWND hwnd = CreateWindowExA(o.exStyle, o.className ? o.className : kTargetClass, o.text, o.style,
                              r.left, r.top, r.right - r.left, r.bottom - r.top, o.parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(o.id)),
                              GetModuleHandleA(0), 0);
  if (!o.className) SetWindowLongPtrA(hwnd, GWLP_USERDATA, o.colour);
  UpdateWindow(hwnd);
  Pump(150);
  return hwnd;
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
  return POINT{origin.x - rw.left, origin.y - rw.top};
}

bool PointAt(POINT pt, const std::function<std::string()> &report) {
  std::string shown = " pt: " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " ";
  return WaitUntil([&] {
    SetCursorPos(pt.x, pt.y);
    return report().rfind(shown, 0) == 0;
  });
}

// The click carries its own absolute position, so that it lands where it
// is meant to even if the cursor was moved back meanwhile.
void ClickAt(POINT pt) {
  SetCursorPos(pt.x, pt.y);
  INPUT input[2] = {};
  for (INPUT &i : input) {
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(pt.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    i.mi.dy = MulDiv(pt.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
  Pump(150);
}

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
  COLORREF colour = GetPixel(screen, pt.x, pt.y);
  ReleaseDC(0, screen);
  return colour;
}

void ActivatePanel(HWND panel) {
  SetForegroundWindow(panel);
  WaitUntil([&] { return GetForegroundWindow() == panel; }, 2000);
  Pump(100);
}

void PutTextOnClipboard(const char *text) {
  OpenClipboard(0);
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  memcpy(GlobalLock(memory), text, strlen(text) + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

ClipboardPicture ReadClipboard() {
  ClipboardPicture picture;
  if (!OpenClipboard(0)) return picture;
  HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info;
  if (bitmap && GetObjectA(bitmap, sizeof info, &info)) {
    picture.present = true;
    picture.size = {info.bmWidth, info.bmHeight};
    HDC screen = GetDC(0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < info.bmHeight; ++y)
      for (int x = 0; x < info.bmWidth; ++x) picture.pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(0, screen);
  }
  CloseClipboard();
  return picture;
}


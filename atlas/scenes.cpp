#include "atlas/scenes.h"

#include <string.h>

#include <vector>

#include "atlas/display.h"
#include "atlas/waits.h"
#include "borrow/error_words.h"
#include "borrow/files.h"
#include "borrow/kept_processes.h"
#include "borrow/utf8.h"
#include "borrow/waits.h"
#include "borrow/window_text.h"
#include "borrow/watch.h"

const char kSceneSwitch[] = "--scene";

namespace {

// ---------------------------------------------------------------------------
// In the scene's process. Every target paints four coloured quarters and a
// white square in the middle, so that a capture shows at a glance which
// part of the window it holds. Every window puts what it painted on the
// display before its paint is over, so that a copy read from the display
// right after a repaint holds the whole repaint on every system.

const char kPatternClass[] = "LumipaneAtlasPattern";
const char kPlainClass[] = "LumipaneAtlasPlain";  // grey: a parent, a cover
const COLORREF kQuarters[4] = {RGB(220, 40, 40), RGB(40, 180, 60), RGB(40, 80, 220),
                               RGB(240, 200, 40)};
const COLORREF kKeyColour = kQuarters[1];  // the colour-keyed target's hole
const RECT kPlace = {80, 480, 380, 700};   // clear of the panel and of the cursor's rest
const DWORD kFramed = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
const UINT kStopAnswering = WM_APP + 1;
const int kChildId = 1001;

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
      ShowPaintingNow();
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

// A parent or a cover: the class's grey, on the display when painted.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_PAINT) ShowPaintingNow();
  return result;
}

void RegisterClasses() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = PatternProc;
  wc.hInstance = GetModuleHandleA(0);
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kPatternClass;
  RegisterClassA(&wc);
  wc.lpfnWndProc = PlainProc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = kPlainClass;
  RegisterClassA(&wc);
}

// A scene's top-level windows are top-most: the system may open a window of
// a process that is not in the foreground behind the user's others, and
// only the top-most band is above them whatever the foreground rules. The
// later of two top-most windows lies above, as the half-covered target's
// cover must.
HWND MakeWindow(const char *className, const char *title, RECT rc, DWORD style, DWORD exStyle = 0,
                HWND parent = 0, int id = 0) {
  if (!parent) exStyle |= WS_EX_TOPMOST;
  HWND hwnd = CreateWindowExA(exStyle, className, title, style, rc.left, rc.top,
                              rc.right - rc.left, rc.bottom - rc.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(0), 0);
  UpdateWindow(hwnd);
  return hwnd;
}

void TopLevel() { MakeWindow(kPatternClass, "LUMIPANE atlas: pattern", kPlace, kFramed); }

void ChildControl() {
  HWND parent = MakeWindow(kPlainClass, "LUMIPANE atlas: parent", kPlace, kFramed);
  MakeWindow(kPatternClass, "", RECT{40, 30, 240, 150}, WS_CHILD | WS_VISIBLE, 0, parent, kChildId);
}

void LayeredByAttributes(const char *title, COLORREF key, BYTE alpha, DWORD flags) {
  HWND hwnd = MakeWindow(kPatternClass, title, kPlace, kFramed, WS_EX_LAYERED);
  SetLayeredWindowAttributes(hwnd, key, alpha, flags);
}

void LayeredWithAlpha() { LayeredByAttributes("LUMIPANE atlas: alpha 160", 0, 160, LWA_ALPHA); }

// The green quarter is the key: the window has a hole there.
void LayeredWithColourKey() {
  LayeredByAttributes("LUMIPANE atlas: colour key", kKeyColour, 255, LWA_COLORKEY);
}

// A popup whose whole picture is given once by UpdateLayeredWindow: a
// 32-bit DIB, opaque, the pattern drawn into it.
void DrawnByUpdateLayeredWindow() {
  SIZE size = {kPlace.right - kPlace.left, kPlace.bottom - kPlace.top};
  HWND hwnd = MakeWindow(kPatternClass, "LUMIPANE atlas: UpdateLayeredWindow", kPlace, WS_POPUP,
                         WS_EX_LAYERED);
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
}

// Its right half under a plain window above it.
void HalfCovered() {
  MakeWindow(kPatternClass, "LUMIPANE atlas: half covered", kPlace, kFramed);
  RECT cover = {(kPlace.left + kPlace.right) / 2, kPlace.top - 20, kPlace.right + 40,
                kPlace.bottom + 20};
  MakeWindow(kPlainClass, "LUMIPANE atlas: cover", cover, WS_POPUP | WS_VISIBLE);
}

// The right edge of the desktop for a window's right half, width wide,
// from the main monitor on: where any monitor would show some of that half,
// that monitor's right edge, and so on.
LONG DesktopRightEdge(LONG top, LONG bottom, LONG width) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  LONG right = info.rcMonitor.right;
  for (;;) {
    RECT half = {right, top, right + width, bottom};
    HMONITOR next = MonitorFromRect(&half, MONITOR_DEFAULTTONULL);
    if (!next || !GetMonitorInfoA(next, &info) || info.rcMonitor.right <= right) return right;
    right = info.rcMonitor.right;
  }
}

// Its right half past the desktop's right edge.
void HalfOffTheScreen() {
  int width = kPlace.right - kPlace.left;
  LONG right = DesktopRightEdge(kPlace.top, kPlace.bottom, width / 2);
  RECT rc = {right - width / 2, kPlace.top, right + width / 2, kPlace.bottom};
  MakeWindow(kPatternClass, "LUMIPANE atlas: half off the screen", rc, kFramed);
}

void StoppedAnswering() {
  MakeWindow(kPatternClass, "LUMIPANE atlas: stopped answering", kPlace, kFramed);
}

// ---------------------------------------------------------------------------
// In the atlas's process.

struct WindowSearch {
  DWORD pid;             // a window of this process, or of any when 0
  const char *className;
  std::vector<HWND> *skip;  // windows that were there before
  HWND found;
};

bool Listed(const std::vector<HWND> *list, HWND window) {
  if (!list) return false;
  for (HWND w : *list)
    if (w == window) return true;
  return false;
}

BOOL CALLBACK FindChild(HWND window, LPARAM lParam) {
  WindowSearch *search = reinterpret_cast<WindowSearch *>(lParam);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (strcmp(name, search->className) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// A visible top-level window of the class (or, failing that, a child of
// that class in one of the process's top-level windows).
BOOL CALLBACK FindShown(HWND window, LPARAM lParam) {
  WindowSearch *search = reinterpret_cast<WindowSearch *>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if ((search->pid && pid != search->pid) || !IsWindowVisible(window) ||
      Listed(search->skip, window))
    return TRUE;
  FindChild(window, lParam);
  if (!search->found) EnumChildWindows(window, FindChild, lParam);
  return search->found == 0;
}

HWND FindShownWindow(DWORD pid, const char *className, std::vector<HWND> *skip = 0) {
  WindowSearch search = {pid, className, skip, 0};
  EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK ListNotepads(HWND window, LPARAM lParam) {
  std::vector<HWND> *list = reinterpret_cast<std::vector<HWND> *>(lParam);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (strcmp(name, "Notepad") == 0) list->push_back(window);
  return TRUE;
}

// A name for the event a scene sets when it shows, this run's and this
// scene's alone.
std::string ReadyEventName(const AtlasTarget &target) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return "Local\\lumipane-atlas-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(now.QuadPart) + "-" + target.name;
}

// This program as the scene's process, which sets the named event once the
// scene shows.
bool MakeOwnScene(const AtlasTarget &target, Scene *scene, std::string *why) {
  std::string name = ReadyEventName(target);
  HANDLE ready = CreateEventA(0, TRUE, FALSE, name.c_str());
  std::string line = "\"" + ThisProgram() + "\" " + kSceneSwitch + " " + target.name + " " + name;
  PROCESS_INFORMATION process = {};
  if (!ready || !StartKeptProcess(line, &process)) {
    *why = "could not start the scene's process: " + SystemMessage(GetLastError());
    if (ready) CloseHandle(ready);
    return false;
  }
  CloseHandle(process.hThread);
  scene->process = process.hProcess;
  HANDLE either[2] = {ready, process.hProcess};
  DWORD shown = WAIT_TIMEOUT;
  WaitUntil([&] { return (shown = WaitForMultipleObjects(2, either, FALSE, 0)) != WAIT_TIMEOUT; },
            kWindowShowsMs);
  CloseHandle(ready);
  if (shown == WAIT_OBJECT_0)
    scene->target = FindShownWindow(process.dwProcessId, kPatternClass);
  if (scene->target) {
    POINT pt = {20, 20};
    ClientToScreen(scene->target, &pt);
    scene->pinAt = pt;
    return true;
  }
  *why = shown == WAIT_OBJECT_0 + 1 ? "the scene's process ended before it showed"
         : StopAsked()
             ? std::string("stopped: ") + WhyStopped()
             : "the scene did not show within " + std::to_string(kWindowShowsMs / 1000) + " s";
  EndScene(scene);
  return false;
}

// The system's notepad by its full path (a bare name is looked for in the
// current folder first), moved into place and made top-most as the scenes
// are, its own place kept to be put back before it closes (it remembers
// where it was). Found by the cursor on its left resize border, halfway
// down, so that the target is its top-level window whatever its caption and
// client hold (child windows of their own, on some systems). Where
// notepad.exe hands over to another process (Windows 11's), its window is
// the one that was not there before; that process, not this program's, is
// only ever asked to close, and is counted where the job does not hold it.
bool MakeNotepad(Scene *scene, std::string *why) {
  std::vector<HWND> before;
  EnumWindows(ListNotepads, reinterpret_cast<LPARAM>(&before));
  wchar_t system[MAX_PATH];
  UINT length = GetSystemDirectoryW(system, MAX_PATH);
  std::string program = Utf8(std::wstring(system, length < MAX_PATH ? length : 0)) + "\\notepad.exe";
  PROCESS_INFORMATION process = {};
  if (length == 0 || length >= MAX_PATH || !StartKeptProcess("\"" + program + "\"", &process)) {
    *why = "could not start " + program + ": " + SystemMessage(GetLastError());
    return false;
  }
  CloseHandle(process.hThread);
  HWND window = 0;
  WaitUntil([&] { return (window = FindShownWindow(0, "Notepad", &before)) != 0; }, kNotepadShowsMs);
  DWORD pid = 0;
  if (window) GetWindowThreadProcessId(window, &pid);
  if (pid == process.dwProcessId) {
    scene->process = process.hProcess;
  } else {
    if (!window) TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hProcess);
    if (window) CountHandedOver(pid);
  }
  if (!window) {
    *why = StopAsked() ? std::string("stopped: ") + WhyStopped()
                       : "notepad showed no new window within " +
                             std::to_string(kNotepadShowsMs / 1000) + " s";
    return false;
  }
  scene->target = GetAncestor(window, GA_ROOT);
  scene->placement.length = sizeof scene->placement;
  scene->placed = GetWindowPlacement(scene->target, &scene->placement) != FALSE;
  SetWindowPos(scene->target, HWND_TOPMOST, kPlace.left, kPlace.top, kPlace.right - kPlace.left,
               kPlace.bottom - kPlace.top, SWP_NOACTIVATE);
  Pump(kNotepadPlacedPauseMs);
  RECT rc;
  GetWindowRect(scene->target, &rc);
  scene->pinAt = POINT{rc.left + GetSystemMetrics(SM_CXFRAME) / 2, (rc.top + rc.bottom) / 2};
  return true;
}

// How a window's kept show state is given back without taking the
// foreground from the user: a maximised window comes back maximised, which
// no show command does without activating it.
UINT QuietShowCommand(UINT kept) {
  if (kept == SW_SHOWMAXIMIZED) return SW_SHOWMAXIMIZED;
  if (kept == SW_SHOWMINIMIZED || kept == SW_MINIMIZE) return SW_SHOWMINNOACTIVE;
  return SW_SHOWNOACTIVATE;
}

}  // namespace

const AtlasTarget kTargets[] = {
    {"pattern", "top-level window", TopLevel, false},
    {"child", "child control", ChildControl, false},
    {"alpha", "SetLayeredWindowAttributes, alpha 160", LayeredWithAlpha, false},
    {"colour-key", "SetLayeredWindowAttributes, colour key", LayeredWithColourKey, false},
    {"update-layered", "UpdateLayeredWindow", DrawnByUpdateLayeredWindow, false},
    {"half-covered", "half covered", HalfCovered, false},
    {"half-off-screen", "half off the screen", HalfOffTheScreen, false},
    {"hung", "another process, not answering", StoppedAnswering, true},
    {"notepad", "notepad", 0, false},
};
const size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];

bool MakeScene(const AtlasTarget &target, Scene *scene, std::string *why) {
  *scene = Scene();
  return target.make ? MakeOwnScene(target, scene, why) : MakeNotepad(scene, why);
}

std::string WhatCoversScene(const Scene &scene, DWORD panelProcess) {
  HWND there = WindowFromPoint(scene.pinAt);
  HWND root = there ? GetAncestor(there, GA_ROOT) : 0;
  DWORD pid = 0;
  if (root) GetWindowThreadProcessId(root, &pid);
  // No window at all there (Wine's default mode gives none on a frame the
  // window manager draws): nothing covers the scene, and pinning tells.
  if (!root || root == GetAncestor(scene.target, GA_ROOT) || pid == panelProcess) return "";
  wchar_t title[256] = L"", name[256] = L"";
  DWORD_PTR length = 0;
  SendMessageTimeoutW(root, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(title), SMTO_ABORTIFHUNG,
                      kTextAnswerMs, &length);
  GetClassNameW(root, name, 256);
  return "another program's window covers it: \"" + Utf8(title) + "\" (class " + Utf8(name) + ")";
}

void StopAnswering(Scene *scene) {
  PostMessageA(scene->target, kStopAnswering, 0, 0);
  scene->hung = true;
  WaitUntil([] { return false; }, kHungAfterMs);  // cut short by a stop
}

void EndSceneNow(Scene *scene) {
  if (scene->process) TerminateProcess(scene->process, 0);
}

void EndScene(Scene *scene) {
  HWND root = scene->target ? GetAncestor(scene->target, GA_ROOT) : 0;
  DWORD_PTR answer = 0;
  if (scene->hung || (scene->process && (!root || StopAsked()))) {
    // One that reads no message, never showed, or is ended in a hurry
    // because the user stopped the run: asking it to close would only wait.
    EndSceneNow(scene);
  } else if (root) {
    // Its own place back, where its window still answers, without waking it.
    if (scene->placed &&
        SendMessageTimeoutA(root, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kSceneAnswersMs, &answer)) {
      SetWindowPos(root, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      scene->placement.showCmd = QuietShowCommand(scene->placement.showCmd);
      SetWindowPlacement(root, &scene->placement);
    }
    PostMessageA(root, WM_CLOSE, 0, 0);
  }
  if (scene->process) {
    if (!WaitPumping(scene->process, kSceneClosesMs)) {
      TerminateProcess(scene->process, 0);
      WaitPumping(scene->process, kProcessEndsMs);
    }
    CloseHandle(scene->process);
  } else if (root) {
    WaitUntil([&] { return !IsWindow(root); }, kSceneClosesMs);
  }
  *scene = Scene();
}

int RunScene(const char *name, const char *readyEventName) {
  const AtlasTarget *target = 0;
  for (const AtlasTarget &t : kTargets)
    if (t.make && strcmp(t.name, name) == 0) target = &t;
  if (!target) return 2;
  // A scene that stops answering must stay itself on the display, not be
  // replaced by the ghost the system puts over a hung window.
  DisableProcessWindowsGhosting();
  RegisterClasses();
  target->make();
  Pump(kSceneMadePauseMs);
  if (HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, readyEventName)) {
    SetEvent(ready);
    CloseHandle(ready);
  }
  // Until the scene's first window is closed; a scene told to stop
  // answering never reads another message.
  HWND first = FindShownWindow(GetCurrentProcessId(), kPatternClass);
  HWND main = first ? GetAncestor(first, GA_ROOT) : 0;
  MSG msg;
  while (IsWindow(main) && GetMessageA(&msg, 0, 0, 0) > 0) {
    if (msg.message == kStopAnswering) Sleep(INFINITE);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

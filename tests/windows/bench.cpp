// Figures, not pass or fail: the cost of one probe tick against the same
// window-system calls made back to back, at several desktop sizes; the time
// from process start to the first report; the CPU the panel takes per minute.
// Run by scripts/bench.sh under Wine.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/panel_state.h"
#include "panel/panel.h"
#include "probe/probe.h"

namespace {

// Seconds from the performance counter as a double; the frequency is read again on every call, and
// only differences between two calls are used.
double Now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figures {
  double median, p95, slowest;
};

// Takes its own copy and sorts it, then picks by index, so it needs at least one sample. With 200
// samples the median is element 100 and the 95th percentile element 190; with 10 they are elements
// 5 and 9.
Figures Summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return Figures{samples[samples.size() / 2], samples[samples.size() * 95 / 100], samples.back()};
}

// Default handling only, for the bench target and the extra windows, so they add nothing of their
// own to what is timed.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Counts, through the unsigned that lParam points to, each window whose rectangle holds the
// panel's stored cursor point; returning TRUE keeps the enumeration going over every child.
BOOL CALLBACK BareCensusProc(HWND window, LPARAM lParam) {
  RECT rc;
  GetWindowRect(window, &rc);
  POINT pt = gPanel.ptCursor;
  if (PtInRect(&rc, pt)) ++*reinterpret_cast<unsigned *>(lParam);
  return TRUE;
}

// A window's rectangle read with the thread in the window's DPI context.
void BareRectInOwnSpace(HWND window, RECT &rc) {
  // The previous context is put back, so the thread's own awareness is unchanged once this
  // returns.
  DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(GetWindowDpiAwarenessContext(window));
  GetWindowRect(window, &rc);
  SetThreadDpiAwarenessContext(previous);
}

// The calls one tick makes, with none of the program's own work between
// them: the floor the tick is measured against.
void BareCalls(HWND panel, HWND target, HDC screen, HDC targetDc, HDC targetClient, HRGN scratch) {
  // The probe timer is stopped here and set again at the end with the same id and period, so each
  // run leaves it as it found it.
  KillTimer(panel, IDT_PROBE);
  POINT pt;
  GetCursorPos(&pt);
  GetPixel(screen, pt.x, pt.y);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP one = CreateCompatibleBitmap(screen, 1, 1);
  HGDIOBJ old = SelectObject(mem, one);
  BitBlt(mem, 0, 0, 1, 1, screen, pt.x, pt.y, SRCCOPY | CAPTUREBLT);
  GetPixel(mem, 0, 0);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(one);
  SendDlgItemMessageA(panel, IDC_HWND_FIXED, BM_GETCHECK, 0, 0);
  SendDlgItemMessageA(panel, IDC_ALLOW_KEYS, BM_GETCHECK, 0, 0);
  GetKeyState(VK_F8);
  GetKeyState(VK_F9);
  // Walks down from the desktop: at each level the point is mapped into the current window's
  // client space and the child under it becomes the next level, until there is no child or the
  // window returns itself. Results of the rectangle and region calls are dropped; only their cost
  // counts.
  HWND parent = GetDesktopWindow(), current = parent;
  POINT p = pt;
  for (;;) {
    MapWindowPoints(parent, current, &p, 1);
    HWND child = RealChildWindowFromPoint(current, p);
    if (child && child != current && GetWindowRgn(child, scratch) != ERROR) {
      RECT shown, shownOwn;  // whether it shows there: the point in its region
      GetWindowRect(child, &shown);
      BareRectInOwnSpace(child, shownOwn);
      PtInRegion(scratch, 0, 0);
    }
    if (!child || child == current) break;
    parent = current;
    current = child;
  }
  RECT rc, own;
  GetWindowRect(target, &rc);
  BareRectInOwnSpace(target, own);
  // The pixel is read at the cursor's offset from the target's window rectangle, not from its
  // client area.
  GetPixel(targetDc, pt.x - rc.left, pt.y - rc.top);
  unsigned count = 0;
  EnumChildWindows(GetDesktopWindow(), BareCensusProc, reinterpret_cast<LPARAM>(&count));
  GetWindowLongA(target, GWL_EXSTYLE);
  GetClassLongA(target, GCL_STYLE);
  GetWindowLongA(target, GWL_STYLE);
  // Runs downwards from IDC_WS_VISIBLE to IDC_WS_EX_LAYERED, so it visits every id in between and
  // none at all if the first is the smaller.
  for (int id = IDC_WS_VISIBLE; id >= IDC_WS_EX_LAYERED; --id)
    SendDlgItemMessageA(panel, id, BM_GETCHECK, 0, 0);
  for (UINT item : {IDM_WS_EX_LAYERED, IDM_WS_EX_TRANSPARENT, IDM_WS_EX_COMPOSITED})
    CheckMenuItem(gPanel.hSysMenu, item, MF_UNCHECKED);
  char text[260];
  GetClassNameA(target, text, 259);
  DWORD_PTR result;
  SendMessageTimeoutA(target, WM_GETTEXT, 259, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500, &result);
  RECT rcl;
  GetClientRect(target, &rcl);
  // The client rectangle, passed as two points, comes back in screen coordinates.
  MapWindowPoints(target, 0, reinterpret_cast<POINT *>(&rcl), 2);
  DWORD pid;
  GetWindowThreadProcessId(target, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  GetGuiResources(process, GR_USEROBJECTS);
  GetGuiResources(process, GR_GDIOBJECTS);
  CloseHandle(process);
  LPARAM at = MAKELPARAM(pt.x, pt.y);
  // The hit test is run once by the default procedure in the target's DPI context, with the
  // thread's context put back after, and once as a message to the target that gives up after 200
  // ms.
  DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(GetWindowDpiAwarenessContext(target));
  DefWindowProcA(target, WM_NCHITTEST, 0, at);
  SetThreadDpiAwarenessContext(previous);
  SendMessageTimeoutA(target, WM_NCHITTEST, 0, at, SMTO_ABORTIFHUNG, 200, &result);
  PtInRect(&rc, pt);
  if (GetWindowRgn(target, scratch) != ERROR) PtInRegion(scratch, 0, 0);
  POINT origin;
  GetDCOrgEx(targetClient, &origin);
  // The window's size in its own DPI space, with its origin at 0, 0.
  RECT whole = {0, 0, own.right - own.left, own.bottom - own.top};
  RectVisible(targetDc, &whole);
  GetWindowLongPtrA(target, GWLP_ID);
  for (HWND w = GetTopWindow(0); w; w = GetWindow(w, GW_HWNDNEXT)) IsWindowVisible(w);
  SetTimer(panel, IDT_PROBE, PROBE_PERIOD_MS, 0);
}

BOOL CALLBACK NothingProc(HWND, LPARAM) { return TRUE; }

BOOL CALLBACK RectOnlyProc(HWND window, LPARAM) {
  RECT rc;
  GetWindowRect(window, &rc);
  return TRUE;
}

// Where the census's time goes: walking the tree, and asking each window
// for its rectangle.
void CensusBreakdown() {
  double t0 = Now();
  EnumChildWindows(GetDesktopWindow(), NothingProc, 0);
  double t1 = Now();
  EnumChildWindows(GetDesktopWindow(), RectOnlyProc, 0);
  double t2 = Now();
  printf("%-28s enumeration alone %.3f ms, with GetWindowRect %.3f ms\n", "", (t1 - t0) * 1000,
         (t2 - t1) * 1000);
}

void DrainMessages() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(gPanel.hwndPanel, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// The panel's tick and the bare calls are timed back to back on this thread, four times, with more
// extra top-level windows each time.
void TickFigures() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(0);
  wc.lpszClassName = "LumipaneBench";
  RegisterClassA(&wc);
  HWND target = CreateWindowExA(0, "LumipaneBench", "bench target", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                40, 500, 300, 200, 0, 0, GetModuleHandleA(0), 0);
  // The panel on this thread, so that its code runs here, timed directly.
  HWND panel = CreateDialogParamA(GetModuleHandleA(0), "Dlg", 0, ControlPanelProc, 0);
  // The target spans x 40 to 340 and y 500 to 700, so this point lies on it; the extra windows
  // placed at 100, 560 with size 80 cover it too, those at 1100, 50 do not.
  POINT at = {140, 600};
  SetCursorPos(at.x, at.y);
  DrainMessages();
  // "ratio" compares the two medians; "paired" is the median of each tick's
  // time over the bare calls' right after it, which a slow spell of the
  // machine or the X server affects less: both of a pair share it.
  printf("%-28s %10s %10s %10s %10s %8s %8s\n", "extra top-level windows", "tick med",
         "tick p95", "bare med", "bare p95", "ratio", "paired");
  std::vector<HWND> extra;
  // The extra windows are kept from one size to the next: going from 100 to 1000 creates 900 more.
  for (int size : {0, 100, 1000, 4000}) {
    // Half of the extra windows lie under the cursor, half away from it.
    while (static_cast<int>(extra.size()) < size) {
      bool under = extra.size() % 2 == 0;
      extra.push_back(CreateWindowExA(WS_EX_NOACTIVATE, "LumipaneBench", "", WS_POPUP,
                                      under ? 100 : 1100, under ? 560 : 50, 80, 80, 0, 0,
                                      GetModuleHandleA(0), 0));
    }
    SetCursorPos(at.x, at.y);
    for (int i = 0; i < 20; ++i) ProbeTick();  // target adopted, report stable
    std::vector<double> tick, bare, paired;
    const int samples = size >= 1000 ? (size >= 4000 ? 10 : 30) : 200;
    for (int i = 0; i < samples; ++i) {
      double t0 = Now();
      ProbeTick();
      double t1 = Now();
      BareCalls(panel, gPanel.hwndTarget, gPanel.hdcScreen, gPanel.hdcTargetWindow,
                gPanel.hdcTargetClient, gPanel.hrgnTargetScratch);
      double t2 = Now();
      tick.push_back((t1 - t0) * 1000);
      bare.push_back((t2 - t1) * 1000);
      // A tick of 0.30 ms followed by bare calls of 0.20 ms gives 1.5.
      paired.push_back((t1 - t0) / (t2 - t1));
    }
    Figures t = Summarise(tick), b = Summarise(bare);
    printf("%-28d %8.3f ms %7.3f ms %7.3f ms %7.3f ms %8.2f %8.2f\n", size, t.median, t.p95,
           b.median, b.p95, t.median / b.median, Summarise(paired).median);
    CensusBreakdown();
    DrainMessages();
  }
  for (HWND w : extra) DestroyWindow(w);
  SendMessageA(panel, WM_CLOSE, 0, 0);
  DestroyWindow(panel);
  DestroyWindow(target);
}

// The real program, from CreateProcess to the first report in its panel.
double StartUpSeconds(const std::string &exe, PROCESS_INFORMATION &pi) {
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  // CreateProcessA may write into its command line, so it gets a writable, terminated copy of the
  // path.
  std::vector<char> command(exe.begin(), exe.end());
  command.push_back('\0');
  double t0 = Now();
  if (!CreateProcessA(exe.c_str(), command.data(), 0, 0, FALSE, 0, 0, 0, &si, &pi)) return -1;
  // The panel's caption is the new process's id followed by " - LUMIPANE"; the dialog class
  // "#32770" narrows the search to dialogs.
  std::string caption = std::to_string(pi.dwProcessId) + " - LUMIPANE";
  for (;;) {
    HWND panel = FindWindowA("#32770", caption.c_str());
    char text[64] = "";
    if (panel) GetDlgItemTextA(panel, IDC_REPORT, text, sizeof text);
    // A report counts once the report control holds any text; the poll runs every millisecond and
    // returns -1 after 30 seconds.
    if (text[0]) return Now() - t0;
    if (Now() - t0 > 30) return -1;
    Sleep(1);
  }
}

// Kernel and user times come in 100-nanosecond units: 25,000,000 is 2.5 seconds.
double CpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(process, &created, &exited, &kernel, &user);
  auto seconds = [](FILETIME f) {
    return static_cast<double>((static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

void Close(PROCESS_INFORMATION &pi) {
  std::string caption = std::to_string(pi.dwProcessId) + " - LUMIPANE";
  // The panel is asked to close itself; the wait gives up after 10 seconds, and both handles are
  // closed either way.
  PostMessageA(FindWindowA("#32770", caption.c_str()), WM_CLOSE, 0, 0);
  WaitForSingleObject(pi.hProcess, 10000);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
}

void ProcessFigures(const std::string &exe, double cpuWindowSeconds) {
  std::vector<double> starts;
  for (int i = 0; i < 5; ++i) {
    PROCESS_INFORMATION pi;
    // A failed start returns -1, which is stored as -1000 ms and sorts first.
    starts.push_back(StartUpSeconds(exe, pi) * 1000);
    Close(pi);
  }
  Figures s = Summarise(starts);
  printf("\nstart to first report: median %.0f ms, slowest of %d %.0f ms\n", s.median,
         static_cast<int>(starts.size()), s.slowest);

  PROCESS_INFORMATION pi;
  // One process measured twice, cursor still and then moving, for cpuWindowSeconds each.
  StartUpSeconds(exe, pi);
  for (bool moving : {false, true}) {
    double c0 = CpuSeconds(pi.hProcess), t0 = Now();
    for (int step = 0; Now() - t0 < cpuWindowSeconds; ++step) {
      // Every 20 ms the cursor steps one pixel right across 600 columns and 7 rows down, wrapping
      // over 300 rows.
      if (moving) SetCursorPos(100 + step % 600, 500 + (step * 7) % 300);
      Sleep(20);
    }
    double used = CpuSeconds(pi.hProcess) - c0;
    // Scaled to a minute: 0.05 s used over a 10-second window reads 0.3 s per minute.
    printf("CPU, cursor %-7s %.3f s per minute%s\n", moving ? "moving:" : "still:",
           used * 60 / cpuWindowSeconds, used == 0 ? "  (no process times from this system)" : "");
  }
  Close(pi);
}

}  // namespace

int main(int argc, char **argv) {
  gPanel.hInstance = GetModuleHandleA(0);
  printf("One probe tick against the bare window-system calls (200 ticks each; 30 at 1,000, 10 at 4,000)\n");
  TickFigures();
  std::string exe = argc > 1 ? argv[1] : "lumipane.exe";
  // The first argument names the program to start, "lumipane.exe" by default; the second gives the
  // seconds of each CPU window, 10 by default.
  ProcessFigures(exe, argc > 2 ? atof(argv[2]) : 10.0);
  return 0;
}

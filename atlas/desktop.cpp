#include "atlas/desktop.h"

#include <string.h>

#include <atomic>

namespace {

// The program's recent placements of the cursor. Some systems echo a
// placement back as a move of the mouse, and Wine's echo may arrive after
// the next placement: a move that lands on a recent placement is an echo.
const int kPlacesKept = 8;

// What the watch knows: the hooks' and the console handler's only way back
// to the run. The console handler runs on a thread of its own.
struct Watch {
  HHOOK keyboard = 0, mouse = 0;
  std::atomic<const char *> why{""};
  POINT placed[kPlacesKept] = {};
  int nextPlace = 0;
  HANDLE finished = 0;  // set once everything is put back
};
Watch watch;

// The job that holds the processes the program starts, and how many it
// could not take.
HANDLE keptProcesses = 0;
size_t untiedProcesses = 0;

bool RecentlyPlaced(POINT pt) {
  for (const POINT &p : watch.placed)
    if (p.x == pt.x && p.y == pt.y) return true;
  return false;
}

void RememberPlace(POINT pt) {
  watch.placed[watch.nextPlace] = pt;
  watch.nextPlace = (watch.nextPlace + 1) % kPlacesKept;
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  const KBDLLHOOKSTRUCT *key = reinterpret_cast<const KBDLLHOOKSTRUCT *>(lParam);
  if (code == HC_ACTION && key->vkCode == VK_ESCAPE) {
    if (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN) watch.why = "Esc was pressed";
    return 1;
  }
  return CallNextHookEx(watch.keyboard, code, wParam, lParam);
}

// Input the program did not make itself: a click, or a move that is no
// echo of a placement.
LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  const MSLLHOOKSTRUCT *mouse = reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam);
  if (code == HC_ACTION && !(mouse->flags & LLMHF_INJECTED) &&
      (wParam != WM_MOUSEMOVE || !RecentlyPlaced(mouse->pt)))
    watch.why = "the mouse was moved by hand";
  return CallNextHookEx(watch.mouse, code, wParam, lParam);
}

// Ctrl+C and Ctrl+Break ask the run to stop, as Esc does. Closing the
// console ends the program once this returns, or once the system's time
// for a program that does not answer has passed: it waits, until shortly
// before that, for everything to be put back.
BOOL WINAPI ConsoleHandler(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    watch.why = "Ctrl+C was pressed";
    return TRUE;
  }
  watch.why = "the console was closed";
  UINT allowedMs = 5000;
  SystemParametersInfoA(SPI_GETHUNGAPPTIMEOUT, 0, &allowedMs, 0);
  WaitForSingleObject(watch.finished, allowedMs > 1000 ? allowedMs - 500 : allowedMs / 2);
  return TRUE;
}

HANDLE CopyMemoryHandle(HANDLE source) {
  SIZE_T size = GlobalSize(source);
  const void *from = GlobalLock(source);
  if (!from) return 0;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (void *to = copy ? GlobalLock(copy) : 0) {
    memcpy(to, from, size);
    GlobalUnlock(copy);
  }
  GlobalUnlock(source);
  return copy;
}

// A copy the clipboard can take back, or 0 for a format whose handle is
// not memory the system can copy.
HANDLE CopyFormat(UINT format, HANDLE data) {
  switch (format) {
    case CF_BITMAP:
    case CF_DSPBITMAP:
      return CopyImage(data, IMAGE_BITMAP, 0, 0, 0);
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE:
      return CopyEnhMetaFile(static_cast<HENHMETAFILE>(data), 0);
    case CF_METAFILEPICT:   // holds a metafile handle inside
    case CF_DSPMETAFILEPICT:
    case CF_PALETTE:        // the system makes it again from a bitmap's colours
    case CF_OWNERDISPLAY:
      return 0;
  }
  if ((format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
      (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST))
    return 0;
  return CopyMemoryHandle(data);
}

void FreeFormat(const KeptFormat &kept) {
  if (kept.format == CF_BITMAP || kept.format == CF_DSPBITMAP)
    DeleteObject(kept.copy);
  else if (kept.format == CF_ENHMETAFILE || kept.format == CF_DSPENHMETAFILE)
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(kept.copy));
  else
    GlobalFree(kept.copy);
}

}  // namespace

bool OpenTheClipboard(HWND owner) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Pump(50);
  }
  return false;
}

std::string WineVersion() {
  typedef const char *(CDECL * VersionOf)(void);
  FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version");
  VersionOf version = reinterpret_cast<VersionOf>(reinterpret_cast<void (*)()>(found));
  return version ? version() : "";
}

std::string ThisProgram() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(0, path, MAX_PATH);
  return path;
}

std::string BesideThisProgram(const std::string &name) {
  std::string path = ThisProgram();
  return path.substr(0, path.find_last_of("\\/") + 1) + name;
}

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

bool WaitPumping(HANDLE object, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD waited = GetTickCount() - start;
    if (waited >= timeoutMs) return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
    DWORD woke = MsgWaitForMultipleObjects(1, &object, FALSE, timeoutMs - waited, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) return true;
    if (woke != WAIT_OBJECT_0 + 1) return false;
    Pump(0);
  }
}

bool StartKeepingProcesses() {
  keptProcesses = CreateJobObjectA(0, 0);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  // Only the processes it is given: what they start in turn (a program
  // notepad hands over to) stays out of it.
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
  return keptProcesses && SetInformationJobObject(keptProcesses, JobObjectExtendedLimitInformation,
                                                  &limits, sizeof limits);
}

bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process) {
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessA(0, line.data(), 0, 0, FALSE, CREATE_NO_WINDOW, 0, 0, &startup, process))
    return false;
  if (!AssignProcessToJobObject(keptProcesses, process->hProcess)) ++untiedProcesses;
  return true;
}

std::string TextOf(HWND window) {
  char text[2048] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, 2000, &length))
    return "";
  return std::string(text, length < sizeof text ? length : sizeof text - 1);
}

namespace {

struct CaptionSearch {
  const std::string *caption;
  HWND found;
};

BOOL CALLBACK FindByCaption(HWND window, LPARAM lParam) {
  CaptionSearch *search = reinterpret_cast<CaptionSearch *>(lParam);
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  if (*search->caption != text) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindTopLevel(const std::string &caption) {
  CaptionSearch search = {&caption, 0};
  EnumWindows(FindByCaption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

size_t UntiedProcesses() { return untiedProcesses; }

bool StartWatch() {
  HINSTANCE self = GetModuleHandleA(0);
  POINT start;
  GetCursorPos(&start);
  RememberPlace(start);
  watch.why = "";
  watch.finished = CreateEventA(0, TRUE, FALSE, 0);
  SetConsoleCtrlHandler(ConsoleHandler, TRUE);
  watch.keyboard = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, self, 0);
  watch.mouse = SetWindowsHookExA(WH_MOUSE_LL, MouseHook, self, 0);
  if (watch.keyboard && watch.mouse && watch.finished) return true;
  EndWatch();
  EndConsoleWatch();
  return false;
}

void EndWatch() {
  if (watch.mouse) UnhookWindowsHookEx(watch.mouse);
  if (watch.keyboard) UnhookWindowsHookEx(watch.keyboard);
  watch.mouse = watch.keyboard = 0;
}

void EndConsoleWatch() {
  SetConsoleCtrlHandler(ConsoleHandler, FALSE);
  if (!watch.finished) return;
  SetEvent(watch.finished);
  // A handler that is waiting on it returns now; the event lives on with
  // the process, which ends soon after.
}

bool StopAsked() { return *watch.why.load() != '\0'; }

const char *WhyStopped() { return watch.why; }

void PlaceCursor(POINT pt) {
  RememberPlace(pt);
  SetCursorPos(pt.x, pt.y);
}

KeptClipboard KeepClipboard() {
  KeptClipboard kept;
  if (!OpenTheClipboard(0)) return kept;
  kept.opened = true;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    HANDLE copy = data ? CopyFormat(format, data) : 0;
    if (copy) kept.formats.push_back(KeptFormat{format, copy});
  }
  CloseClipboard();
  return kept;
}

size_t PutClipboardBack(KeptClipboard &kept) {
  size_t put = 0;
  // SetClipboardData fails after EmptyClipboard has made no window the
  // owner; a message-only window of this program's owns the data while it
  // is put back, and the data stays once that window is gone.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, 0,
                               GetModuleHandleA(0), 0);
  bool opened = kept.opened && owner && OpenTheClipboard(owner);
  if (opened) EmptyClipboard();
  for (const KeptFormat &f : kept.formats) {
    if (opened && SetClipboardData(f.format, f.copy))
      ++put;
    else
      FreeFormat(f);
  }
  if (opened) CloseClipboard();
  if (owner) DestroyWindow(owner);
  kept.formats.clear();
  return put;
}

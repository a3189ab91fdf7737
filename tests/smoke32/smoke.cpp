// Smoke run of the 32-bit build itself: starts lumipane.exe next to this
// program, waits for its panel and first report, closes it with WM_CLOSE and
// checks the exit code. Prints one line per check; exits non-zero on failure.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>

namespace {

int failures = 0;

void Check(bool ok, const char *what) {
  printf("%s %s\n", ok ? "ok:    " : "FAILED:", what);
  if (!ok) ++failures;
}

}  // namespace

int main() {
  char path[MAX_PATH];
  GetModuleFileNameA(0, path, MAX_PATH);
  char *slash = strrchr(path, '\\');
  strcpy(slash ? slash + 1 : path, "lumipane.exe");
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  char command[MAX_PATH];
  strcpy(command, path);
  Check(CreateProcessA(path, command, 0, 0, FALSE, 0, 0, 0, &si, &pi) != 0, "lumipane.exe started");
  char caption[64];
  wsprintfA(caption, "%lu - LUMIPANE", pi.dwProcessId);
  HWND panel = 0;
  char report[1024] = "";
  for (DWORD start = GetTickCount(); GetTickCount() - start < 600000;) {
    if (!panel) panel = FindWindowA("#32770", caption);
    if (panel) GetDlgItemTextA(panel, 4000, report, sizeof report);
    if (report[0]) break;
    Sleep(200);
  }
  Check(panel != 0, "panel open with its caption");
  Check(strncmp(report, " pt: ", 5) == 0, "first report published");
  printf("%s\n", report);
  PostMessageA(panel, WM_CLOSE, 0, 0);
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
  Check(code == 0, "closed with exit code 0");
  return failures;
}

#include "atlas/desktop.h"

#include <conio.h>
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "atlas/errors.h"

std::string WineVersion() {
  typedef const char *(CDECL * VersionOf)(void);
  FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version");
  VersionOf version = reinterpret_cast<VersionOf>(reinterpret_cast<void (*)()>(found));
  return version ? version() : "";
}

std::wstring Widen(const std::string &utf8) {
  int length = static_cast<int>(utf8.size());
  int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength > 0 ? wideLength : 0), L'\0');
  if (wideLength > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, &wide[0], wideLength);
  return wide;
}

std::string Utf8(const std::wstring &text) {
  int length = static_cast<int>(text.size());
  int utf8Length = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(utf8Length > 0 ? utf8Length : 0), '\0');
  if (utf8Length > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &utf8[0], utf8Length, nullptr, nullptr);
  return utf8;
}

std::vector<std::string> CommandArguments() {
  int count = 0;
  wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) args.push_back(Utf8(wide[i]));
  if (wide) LocalFree(wide);
  return args;
}

std::string WindowsVersion() {
  typedef LONG(WINAPI * RtlVersion)(OSVERSIONINFOW *);
  OSVERSIONINFOW v = {};
  v.dwOSVersionInfoSize = sizeof v;
  RtlVersion rtl = reinterpret_cast<RtlVersion>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
  if (rtl) rtl(&v);
  return "Windows " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) + "." +
         std::to_string(v.dwBuildNumber);
}

bool WriteWholeFile(const std::string &path, const std::string &text) {
  FILE *file = _wfopen(Widen(path).c_str(), L"wb");
  if (!file) return false;
  bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
  return fclose(file) == 0 && written;
}

namespace {

char Answered(int key, const char *keys) {
  if (key == '\r' || key == '\n') return '\r';
  if (key == EOF || key == 0) return 0;
  char lower = static_cast<char>(tolower(key));
  return strchr(keys, lower) ? lower : 0;
}

}  // namespace

char UsersAnswer(const char *keys) {
  DWORD mode;
  if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
    char line[16];
    if (!fgets(line, sizeof line, stdin)) return 0;
    return line[0] == 'y' || line[0] == 'Y' ? '\r' : Answered(line[0], keys);
  }
  for (;;) {
    int key = _getch();
    if (key == 27 || key == EOF || key == 3) return 0;
    if (char answer = Answered(key, keys)) return answer;
  }
}

std::string ThisProgram() {
  // Paths may pass MAX_PATH; the system cuts a path longer than the buffer.
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameW(0, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return Utf8(std::wstring(path.data(), length));
    path.resize(path.size() * 2);
  }
}

std::string BesideThisProgram(const std::string &name) {
  std::string path = ThisProgram();
  return path.substr(0, path.find_last_of("\\/") + 1) + name;
}

std::string UsersOwnFolder() {
  wchar_t path[MAX_PATH] = L"";
  if (SUCCEEDED(SHGetFolderPathW(0, CSIDL_PERSONAL, 0, SHGFP_TYPE_CURRENT, path)) && *path)
    return Utf8(path);
  DWORD length = GetTempPathW(MAX_PATH, path);
  std::string temporary = Utf8(std::wstring(path, length < MAX_PATH ? length : 0));
  return temporary.substr(0, temporary.find_last_not_of('\\') + 1);
}

std::string SystemMessage(DWORD error) {
  wchar_t *text = 0;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0,
      error, 0, reinterpret_cast<wchar_t *>(&text), 0, 0);
  std::string message = length && text ? Utf8(std::wstring(text, length)) : "";
  if (text) LocalFree(text);
  return ErrorText(message, error);
}

void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(kPumpSleepMs);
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

std::string TextOf(HWND window) {
  char text[2048] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, kTextAnswerMs, &length))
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

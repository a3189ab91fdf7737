#include "atlas/desktop.h"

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

std::string SystemMessage(DWORD error) {
  char text[512] = "";
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, error,
                                0, text, sizeof text, 0);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                        text[length - 1] == ' ' || text[length - 1] == '.'))
    text[--length] = '\0';
  return (length ? std::string(text) + " " : std::string()) + "(error " + std::to_string(error) + ")";
}

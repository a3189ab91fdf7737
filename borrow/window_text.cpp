#include "borrow/window_text.h"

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

/*
 * Reads other windows' text wide and returns it as UTF-8. TextOf asks with a time-out.
 * FindTopLevel enumerates top-level windows until a caption matches exactly.
 */
#include "borrow/window_text.h"

#include "borrow/utf8.h"

// Asked wide: another program's text may be in any script.
std::string TextOf(HWND window) {
  const size_t size = 2048;
  wchar_t text[size] = L"";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, size, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, kTextAnswerMs, &length))
    return "";
  // The length is capped at size - 1, so a reply claiming more never reads past the buffer.
  return Utf8(std::wstring(text, length < size ? length : size - 1));
}

namespace {

struct CaptionSearch {
  const std::string *caption;
  HWND found;
};

BOOL CALLBACK FindByCaption(HWND window, LPARAM lParam) {
  CaptionSearch *search = reinterpret_cast<CaptionSearch *>(lParam);
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  if (*search->caption != Utf8(text)) return TRUE;
  search->found = window;
  // Returning FALSE ends EnumWindows at the first match.
  return FALSE;
}

}  // namespace

HWND FindTopLevel(const std::string &caption) {
  CaptionSearch search = {&caption, 0};
  EnumWindows(FindByCaption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

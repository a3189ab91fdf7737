/*
 * Turns a system error code into its message as UTF-8 and hands both to ErrorText.
 */
#include "borrow/error_words.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "borrow/utf8.h"

std::string SystemMessage(unsigned long error) {
  wchar_t *text = 0;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0,
      error, 0, reinterpret_cast<wchar_t *>(&text), 0, 0);
  std::string message = length && text ? Utf8(std::wstring(text, length)) : "";
  // FormatMessage allocated this buffer, so LocalFree releases it.
  if (text) LocalFree(text);
  return ErrorText(message, error);
}

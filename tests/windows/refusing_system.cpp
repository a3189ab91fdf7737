// The system's answers to a program of lower integrity than a window's
// process, which Windows gives (User Interface Privilege Isolation) and
// Wine never does: a message sent to the window is refused at once
// (SendMessage's page), and so is a change of its styles
// (SetWindowLongPtr's page), each failing with ERROR_ACCESS_DENIED. Its
// layering calls, and the default procedure's WM_PRINT, which sends the
// window its painting messages, are refused the same way here. The windows
// so answered are those a test marks with the property kRefusingMark; every
// other window is answered by the system itself.
//
// Linked into a test's build of the panel (lumipane-refusing.exe, not
// shipped) with the panel's own code unchanged: the panel calls these
// user32 functions through their import pointers, and this file defines
// those pointers, so the import library's are never linked in. The panel
// thus takes its usual path, and meets the refusal where Windows gives it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "tests/windows/refusing_mark.h"

// The import pointer's name for a user32 function, as the compiler calls
// through it: decorated with its argument bytes on 32-bit x86.
#ifdef _WIN64
#define IMPORT_NAME(function, bytes) "__imp_" #function
#else
#define IMPORT_NAME(function, bytes) "__imp__" #function "@" #bytes
#endif

namespace {

// Whether the system refuses the call on window: if so, the call fails
// with the error Windows gives.
bool Refused(HWND window) {
  if (!GetPropA(window, kRefusingMark)) return false;
  SetLastError(ERROR_ACCESS_DENIED);
  return true;
}

// The system's own function, for the windows it answers.
template <class Fn>
Fn Real(const char *name) {
  return reinterpret_cast<Fn>(
      reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

LRESULT WINAPI RefusingSendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT flags, UINT timeoutMs, PDWORD_PTR result) {
  if (Refused(window)) return 0;
  return Real<decltype(&SendMessageTimeoutA)>("SendMessageTimeoutA")(
      window, message, wParam, lParam, flags, timeoutMs, result);
}

LONG WINAPI RefusingSetWindowLongA(HWND window, int index, LONG value) {
  if (Refused(window)) return 0;
  return Real<decltype(&SetWindowLongA)>("SetWindowLongA")(window, index, value);
}

BOOL WINAPI RefusingSetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) {
  if (Refused(window)) return FALSE;
  return Real<decltype(&SetLayeredWindowAttributes)>("SetLayeredWindowAttributes")(window, key,
                                                                                   alpha, flags);
}

BOOL WINAPI RefusingUpdateLayeredWindow(HWND window, HDC screen, POINT *place, SIZE *size, HDC source,
                                        POINT *from, COLORREF key, BLENDFUNCTION *blend,
                                        DWORD flags) {
  if (Refused(window)) return FALSE;
  return Real<decltype(&UpdateLayeredWindow)>("UpdateLayeredWindow")(
      window, screen, place, size, source, from, key, blend, flags);
}

// The default procedure's WM_PRINT has the window draw itself by sending it
// WM_ERASEBKGND and WM_PRINTCLIENT, which are refused; it draws nothing.
LRESULT WINAPI RefusingDefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINT && Refused(window)) return 0;
  return Real<decltype(&DefWindowProcA)>("DefWindowProcA")(window, message, wParam, lParam);
}

}  // namespace

// The import pointers, each defined where the compiler looks for it.
extern "C" {
extern void *const kSendMessageTimeoutA asm(IMPORT_NAME(SendMessageTimeoutA, 28));
void *const kSendMessageTimeoutA = reinterpret_cast<void *>(&RefusingSendMessageTimeoutA);
extern void *const kSetWindowLongA asm(IMPORT_NAME(SetWindowLongA, 12));
void *const kSetWindowLongA = reinterpret_cast<void *>(&RefusingSetWindowLongA);
extern void *const kSetLayeredWindowAttributes asm(IMPORT_NAME(SetLayeredWindowAttributes, 16));
void *const kSetLayeredWindowAttributes =
    reinterpret_cast<void *>(&RefusingSetLayeredWindowAttributes);
extern void *const kUpdateLayeredWindow asm(IMPORT_NAME(UpdateLayeredWindow, 36));
void *const kUpdateLayeredWindow = reinterpret_cast<void *>(&RefusingUpdateLayeredWindow);
extern void *const kDefWindowProcA asm(IMPORT_NAME(DefWindowProcA, 16));
void *const kDefWindowProcA = reinterpret_cast<void *>(&RefusingDefWindowProcA);
}

// The atlas program's waiting and looking about the desktop: pumping this
// thread's messages while it waits, so that its own windows are served;
// finding a top-level window and reading a window's text; where this
// program lies and which Wine it runs on; and what the system says an
// error number means.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

#include "atlas/waits.h"
#include "atlas/watch.h"

// The Wine this program runs on, as it names itself ("10.0"); "" on Windows.
std::string WineVersion();

// The program's own strings, paths among them, are UTF-8, so that a folder
// named in any script works whatever the system's code page; the system is
// asked through its wide calls.
std::wstring Widen(const std::string &utf8);
std::string Utf8(const std::wstring &text);

// The arguments after the program's name, as UTF-8: the ANSI ones lose a
// folder's name in another script.
std::vector<std::string> CommandArguments();

// The system's version as ntdll tells it ("Windows 10.0.22631"):
// GetVersionEx answers as the manifest's newest system.
std::string WindowsVersion();

// Writes text to path (UTF-8), replacing what was there; false where the
// file could not be written whole.
bool WriteWholeFile(const std::string &path, const std::string &text);

// The user's answer to a question printed before: '\r' for Enter, another
// of keys (lower case) for that key, or 0 for no (Esc, Ctrl+C, the end of
// the input). Input from a file or a pipe is read a line at a time: an
// empty line or one starting with y is Enter, one starting with one of
// keys that key, anything else no.
char UsersAnswer(const char *keys);

// This program's own path, and the path of a file beside it.
std::string ThisProgram();
std::string BesideThisProgram(const std::string &name);
// The user's Documents folder, where the user can write; the folder for
// temporary files where there is none. Without a trailing backslash.
std::string UsersOwnFolder();

// What the system says error means: "Access is denied. (5)".
std::string SystemMessage(DWORD error);

// Pumps this thread's messages for ms milliseconds.
void Pump(DWORD ms);

// Pumps until condition() holds, timeoutMs passes or the user asks to stop;
// returns whether the condition held.
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs);

// Pumps until the object is signalled (a process has ended) or timeoutMs
// passes, whether or not the user asked to stop: the run's ending waits so.
bool WaitPumping(HANDLE object, DWORD timeoutMs);

// The top-level window whose caption is exactly caption; 0 where none is.
HWND FindTopLevel(const std::string &caption);

// A window's text, asked for with a time-out: "" from a window that does
// not answer within kTextAnswerMs.
std::string TextOf(HWND window);

// --- template definitions

template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (StopAsked() || GetTickCount() - start > timeoutMs) return false;
    Pump(kWaitStepMs);
  }
}

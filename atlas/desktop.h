// The atlas program's dealings with the user's desktop: waiting while the
// program's own hooks and windows are served, the watch for Esc and for a
// hand on the mouse, the processes it starts, the cursor, and the clipboard
// kept and put back.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

// The Wine this program runs on, as it names itself ("10.0"); "" on Windows.
std::string WineVersion();

// This program's own path, and the path of a file beside it.
std::string ThisProgram();
std::string BesideThisProgram(const std::string &name);

// Pumps this thread's messages for ms milliseconds; the watch's hooks run
// on them.
void Pump(DWORD ms);

// Pumps until condition() holds, timeoutMs passes or the user asks to stop;
// returns whether the condition held.
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs);

// Pumps until the object is signalled (a process has ended) or timeoutMs
// passes, whether or not the user asked to stop: the run's ending waits so.
bool WaitPumping(HANDLE object, DWORD timeoutMs);

// The processes the program starts (the panel, the scenes, notepad) end
// with it, however it ends: killed, crashed, or its console closed. Where
// the program runs in a job that takes no other (before Windows 8), a
// process stays untied, and is counted.
bool StartKeepingProcesses();
// Starts commandLine, the program it names first, without a console and
// without this program's handles, and keeps it so; false, GetLastError
// saying why, where it could not be started.
bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process);
size_t UntiedProcesses();

// The top-level window whose caption is exactly caption; 0 where none is.
HWND FindTopLevel(const std::string &caption);

// A window's text, asked for with a time-out: "" from a window that does
// not answer within 2 s.
std::string TextOf(HWND window);

// While the watch is on, Esc (kept from every window, so that the panel
// never takes it for its Cancel) or a move of the mouse by hand asks the
// run to stop; so do Ctrl+C and Ctrl+Break in its console, until
// EndConsoleWatch. The program's own moves of the cursor go through
// PlaceCursor, which the watch does not count. The hooks run on this
// thread's messages: it waits only by pumping while they are on.
bool StartWatch();
void EndWatch();
// Closing the console ends the program a few seconds after asking it to
// stop; EndConsoleWatch, once everything is put back, lets it end.
void EndConsoleWatch();
bool StopAsked();
const char *WhyStopped();  // "Esc was pressed", "the mouse was moved by hand", ..., or ""
void PlaceCursor(POINT pt);

// The clipboard's contents, every format that can be copied: memory
// formats byte for byte, bitmaps and enhanced metafiles as copies. Formats
// that only their owner can draw are left out.
struct KeptFormat {
  UINT format;
  HANDLE copy;
};
struct KeptClipboard {
  bool opened = false;
  std::vector<KeptFormat> formats;
};
KeptClipboard KeepClipboard();
// Empties the clipboard and puts the kept formats back, owned by a window
// of this program's while it does so; the copies pass to the clipboard, or
// are freed where it refuses one. Returns how many went back.
size_t PutClipboardBack(KeptClipboard &kept);
// The clipboard opened (owner 0 for none), trying again for a second while
// another program holds it.
bool OpenTheClipboard(HWND owner);

// --- template definitions

bool StopAsked();
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (StopAsked() || GetTickCount() - start > timeoutMs) return false;
    Pump(20);
  }
}

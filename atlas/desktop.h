// The atlas program's dealings with the user's desktop: waiting while the
// program's own hooks and windows are served, the watch for Esc and for a
// hand on the mouse, the cursor, and the clipboard kept and put back.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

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

// While the watch is on, Esc (kept from every window, so that the panel
// never takes it for its Cancel) or a move of the mouse by hand asks the
// run to stop. The program's own moves of the cursor go through
// PlaceCursor, which the watch does not count.
bool StartWatch();
void EndWatch();
bool StopAsked();
const char *WhyStopped();  // "Esc was pressed", "the mouse was moved by hand", or ""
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
// Empties the clipboard and puts the kept formats back; the copies pass to
// the clipboard, or are freed where it refuses one. Returns how many went back.
size_t PutClipboardBack(KeptClipboard &kept);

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

// What a run on the user's desktop (the atlas's, the tests' download's)
// takes from it, and gives back however the run ends: the cursor, the
// console's title and the clipboard's contents.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "borrow/clipboard.h"

struct TakenDesktop {
  POINT cursor = {0, 0};
  wchar_t title[512] = L"";
  DWORD titled = 0;
  KeptClipboard clipboard;
};

TakenDesktop TakeDesktop();

// The watch ended, then the clipboard, the cursor and the console's title
// put back: first of all, as a closed console leaves only seconds. What
// became of them is printed, each line after program's name.
void GiveDesktopBack(TakenDesktop &taken, const char *program);

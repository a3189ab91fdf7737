// The clipboard, which the panel's captures go through: the user's contents
// kept before the run and put back after it, and the clipboard opened while
// another program may hold it.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

#include "borrow/clipboard_rules.h"

// The clipboard's contents, every format that can be copied, up to the
// keeping bound: memory formats byte for byte, bitmaps and enhanced
// metafiles as copies. Formats that only their owner can draw are left
// out. Marks are noted by name, not copied: they go back made anew.
struct KeptFormat {
  UINT format;
  HANDLE copy;
};
struct KeptClipboard {
  KeptSummary summary;
  std::vector<KeptFormat> formats;
};
KeptClipboard KeepClipboard();
// Empties the clipboard and puts the marks and then the kept formats back,
// owned by a window of this program's while it does so; the copies pass to
// the clipboard, or are freed where it refuses one or their marks could not
// go first. Returns the lines that tell the user what became of it.
std::vector<std::string> PutClipboardBack(KeptClipboard &kept);
// The clipboard opened (owner 0 for none), trying again for a second while
// another program holds it.
bool OpenTheClipboard(HWND owner);

// Files and drops for the tests that hand the panel a file.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

// A folder of the tests' own in the temporary folder, with a trailing
// backslash; made when missing.
std::string TestFolder();

// Writes bytes to path, replacing what was there.
void WriteBytes(const std::string &path, const std::string &bytes);

// A 24-bit bitmap file of 2 x 2 pixels: top row a b, bottom row c d.
std::string BitmapFileBytes(COLORREF a, COLORREF b, COLORREF c, COLORREF d);

// A drop handle as the shell makes one: DROPFILES, then the names in wide
// characters (paths are UTF-8 here), each zero-terminated, and one more
// zero. The receiver frees it (DragFinish).
HDROP MakeDrop(const std::vector<std::string> &paths);

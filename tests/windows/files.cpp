/*
 * Helpers for the tests that hand the panel a file. TestFolder names a folder for the tests in the
 * temporary folder, WriteBytes fills files there, BitmapFileBytes builds the bytes of a 2 x 2
 * bitmap file, and MakeDrop packs paths into a drop handle. Paths stay UTF-8 and are widened only
 * at each wide Win32 call.
 */
#include "tests/windows/files.h"

#include <shlobj.h>
#include <string.h>

#include "borrow/utf8.h"

std::string TestFolder() {
  wchar_t dir[MAX_PATH] = L"";
  DWORD length = GetTempPathW(MAX_PATH, dir);
  // GetTempPathW returns the length without the terminator, or the size it needs when MAX_PATH is
  // too small. A length of MAX_PATH or more drops the temporary part, leaving the relative
  // "lumipane-tests\\". CreateDirectoryW failing because the folder exists is ignored.
  std::string path = Utf8(std::wstring(dir, length < MAX_PATH ? length : 0)) + "lumipane-tests\\";
  CreateDirectoryW(Widen(path).c_str(), 0);
  return path;
}

void WriteBytes(const std::string &path, const std::string &bytes) {
  // CREATE_ALWAYS truncates an existing file; failed opens or writes are not reported.
  HANDLE f = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, 0, CREATE_ALWAYS, 0, 0);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, 0);
  CloseHandle(f);
}

std::string BitmapFileBytes(COLORREF a, COLORREF b, COLORREF c, COLORREF d) {
  auto pixel = [](COLORREF x) {
    return std::string{static_cast<char>(GetBValue(x)), static_cast<char>(GetGValue(x)),
                       static_cast<char>(GetRValue(x))};
  };
  // Rows from the bottom, each padded to four bytes.
  std::string rows = pixel(c) + pixel(d) + std::string(2, '\0') + pixel(a) + pixel(b) + std::string(2, '\0');
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = 2;
  info.biHeight = 2;
  info.biPlanes = 1;
  info.biBitCount = 24;
  // Each row is 2 pixels of 3 bytes plus 2 bytes of padding, 8 bytes, so 16 in all.
  info.biSizeImage = static_cast<DWORD>(rows.size());
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  // The pixels follow the two headers: 14 + 40 = 54 bytes in, and the file is 54 + 16 = 70 bytes.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
  return std::string(reinterpret_cast<char *>(&file), sizeof file) +
         std::string(reinterpret_cast<char *>(&info), sizeof info) + rows;
}

HDROP MakeDrop(const std::vector<std::string> &paths) {
  std::wstring names;
  // Each name carries its own terminator and one more ends the list, so "a" and "b" give a\0b\0\0.
  for (const std::string &p : paths) names += Widen(p) + L'\0';
  names += L'\0';
  size_t bytes = names.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + bytes);
  DROPFILES *drop = static_cast<DROPFILES *>(GlobalLock(memory));
  // pFiles is the names' offset from the start of DROPFILES. GMEM_ZEROINIT leaves the drop point
  // and fNC at zero. The memory is returned unlocked.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char *>(drop) + sizeof(DROPFILES), names.data(), bytes);
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

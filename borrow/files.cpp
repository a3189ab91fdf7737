/*
 * Finds this program's path and a folder a run can write to, and reads and writes whole files.
 * Paths pass as UTF-8 and are widened or narrowed at each system call.
 */
#include "borrow/files.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shlobj.h>
#include <stdio.h>

#include <vector>

#include "borrow/utf8.h"

std::string ThisProgram() {
  // Paths may pass MAX_PATH; the system cuts a path longer than the buffer.
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameW(0, path.data(), static_cast<DWORD>(path.size()));
    // A result shorter than the buffer is complete; an equal length means it was cut, so the
    // buffer doubles: 260, 520, 1040 and so on, until the path fits.
    if (length < path.size()) return Utf8(std::wstring(path.data(), length));
    path.resize(path.size() * 2);
  }
}

std::string BesideThisProgram(const std::string &name) {
  std::string path = ThisProgram();
  // When there is no separator, npos + 1 wraps to 0 and the result is name alone; otherwise
  // everything up to and including the last slash is kept.
  return path.substr(0, path.find_last_of("\\/") + 1) + name;
}

std::string UsersOwnFolder() {
  wchar_t path[MAX_PATH] = L"";
  if (SUCCEEDED(SHGetFolderPathW(0, CSIDL_PERSONAL, 0, SHGFP_TYPE_CURRENT, path)) && *path)
    return Utf8(path);
  DWORD length = GetTempPathW(MAX_PATH, path);
  // A length of MAX_PATH or more means the buffer was too small, and the path is then taken as
  // empty before the trailing backslashes are trimmed.
  std::string temporary = Utf8(std::wstring(path, length < MAX_PATH ? length : 0));
  return temporary.substr(0, temporary.find_last_not_of('\\') + 1);
}

namespace {

std::string ShellFolder(int csidl) {
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(0, csidl, 0, SHGFP_TYPE_CURRENT, path)) || !*path) return "";
  return Utf8(path);
}

// Whether a new file can be made in folder: one is made, and deleted as it
// is closed.
bool TakesANewFile(const std::string &folder) {
  if (folder.empty()) return false;
  HANDLE file = CreateFileW(Widen(folder + "\\lumipane-write-test.tmp").c_str(), GENERIC_WRITE, 0, 0,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace

std::string WritableFolder() {
  std::string program = ThisProgram();
  // The program's folder, cut before its last separator, is tried first; a shell folder that could
  // not be found is "" and is refused by TakesANewFile.
  const std::string folders[] = {program.substr(0, program.find_last_of("\\/")), ShellFolder(CSIDL_PERSONAL),
                                 ShellFolder(CSIDL_LOCAL_APPDATA)};
  for (const std::string &folder : folders)
    if (TakesANewFile(folder)) return folder;
  return "";
}

bool WriteWholeFile(const std::string &path, const std::string &text) {
  FILE *file = _wfopen(Widen(path).c_str(), L"wb");
  if (!file) return false;
  bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose runs even after a short write, and its own failure also counts, since buffered bytes
  // are flushed there.
  return fclose(file) == 0 && written;
}

std::string ReadWholeFile(const std::string &path) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string text;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, 0) && read) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

#include "borrow/unix_command.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "borrow/waits.h"

namespace {

unsigned filesNamed = 0;

}  // namespace

std::string SessionFileName(const char *what) {
  std::string file = std::string("/tmp/lumipane-") + what + "-";
  for (const char *c = getenv("DISPLAY"); c && *c; ++c)
    if (isdigit(static_cast<unsigned char>(*c))) file += *c;
  return file + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++filesNamed);
}

std::string DosPath(const std::string &unixPath) {
  std::string path = "Z:" + unixPath;
  for (char &c : path)
    if (c == '/') c = '\\';
  return path;
}

// A Unix program started by Wine's CreateProcess gives no process handle to
// wait on, so the shell that runs the command leaves its status in a file,
// written under a temporary name and renamed when complete. Wine gives its
// processes the same small ids run after run, so a file of that name may be
// left from an earlier run (one ended, or a command that outlived its wait):
// it goes first, or it would read as this command's status before this
// command has ended.
UnixCommand StartUnixCommand(const std::string &command) {
  UnixCommand started;
  std::string status = SessionFileName("command") + ".status";
  DeleteFileA(DosPath(status).c_str());
  std::string line = "Z:\\bin\\sh -c \"" + command + "; echo $? >" + status + ".part && mv " +
                     status + ".part " + status + "\"";
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(0, buffer.data(), 0, 0, FALSE, 0, 0, 0, &startup, &process)) return started;
  if (process.hProcess) CloseHandle(process.hProcess);
  if (process.hThread) CloseHandle(process.hThread);
  started.statusFile = DosPath(status);
  return started;
}

bool FinishUnixCommand(const UnixCommand &command, DWORD timeoutMs) {
  if (command.statusFile.empty()) return false;
  const char *status = command.statusFile.c_str();
  bool ended =
      WaitUntil([&] { return GetFileAttributesA(status) != INVALID_FILE_ATTRIBUTES; }, timeoutMs);
  int code = -1;
  if (FILE *file = ended ? fopen(status, "r") : 0) {
    if (fscanf(file, "%d", &code) != 1) code = -1;
    fclose(file);
  }
  DeleteFileA(status);
  return code == 0;
}

bool RunUnixCommand(const std::string &command, DWORD timeoutMs) {
  return FinishUnixCommand(StartUnixCommand(command), timeoutMs);
}

// A shell command on the Unix side, which Wine lets a Windows program start
// (only under Wine): how the atlas and the tests read the X display, and
// how the tests give input through the X server.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// The command holds no double quotes. Finishing waits up to timeoutMs for
// it to end: whether it ended with status 0.
struct UnixCommand {
  std::string statusFile;  // empty when it could not be started
};
UnixCommand StartUnixCommand(const std::string &command);
bool FinishUnixCommand(const UnixCommand &command, DWORD timeoutMs);
bool RunUnixCommand(const std::string &command, DWORD timeoutMs);  // both at once

// A new Unix path of this Wine session's own under /tmp, named after what
// it holds, the display and this process, since several sessions may
// share /tmp.
std::string SessionFileName(const char *what);
// The Unix path as this program opens it (Wine's Z: drive).
std::string DosPath(const std::string &unixPath);

// The processes a program starts: started from a UTF-8 command line, and
// kept, tied to the program by a job object so that they end with it.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// The processes the program starts (the panel, the scenes, notepad) end
// with it, however it ends: killed, crashed, or its console closed; and one
// of them that crashes ends at once, without the system's error-reporting
// dialog. Where the program itself runs in another program's job, they
// leave that job where it lets them (before Windows 8 a process is in one
// job only); where it does not, a process stays untied, is counted, and is
// ended on its own by EndKeptProcesses.
// Whether what they start in turn is kept too: so for the tests' download,
// whose suites start the panel; not for the atlas, whose notepad may hand
// over to a process of the user's.
enum class TheirChildren { kKept, kLeftOut };
bool StartKeepingProcesses(TheirChildren theirs);
// Starts commandLine (UTF-8, so that a path outside the ANSI code page
// starts), the program path names or else the one it names first, with
// flags for CreateProcess and output, an inheritable file handle where
// given, as its standard output and error; false, GetLastError saying why,
// where it could not be started.
bool StartProcess(const char *path, const std::string &commandLine, DWORD flags, HANDLE output,
                  PROCESS_INFORMATION *process);
// Starts commandLine, the program it names first, without a console and
// without this program's handles (but output, an inheritable file handle
// where given, as its standard output and error), and keeps it so; false,
// GetLastError saying why, where it could not be started.
bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process,
                      HANDLE output = 0);
// Ends every process kept, and what they started within the job; and each
// untied one, though not what that one started.
void EndKeptProcesses();
// A process that one this program started handed its work over to (notepad
// on Windows 11): it is not this program's to tie or end, and is counted
// as untied where the job does not hold it.
void CountHandedOver(DWORD processId);
size_t UntiedProcesses();


// The processes the atlas starts (the panel, the scenes, notepad), tied to
// it by a job object so that they end with it.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// The processes the program starts (the panel, the scenes, notepad) end
// with it, however it ends: killed, crashed, or its console closed. Where
// the program runs in a job that takes no other (before Windows 8), a
// process stays untied, and is counted.
// With theirChildren, what they start in turn is kept too (the tests'
// download, whose suites start the panel); without, it stays out (the
// atlas, whose notepad may hand over to a process of the user's).
bool StartKeepingProcesses(bool theirChildren = false);
// Starts commandLine, the program it names first, without a console and
// without this program's handles (but output, an inheritable file handle
// where given, as its standard output and error), and keeps it so; false,
// GetLastError saying why, where it could not be started.
bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process,
                      HANDLE output = 0);
// Ends every process kept, and what they started within the job.
void EndKeptProcesses();
// A process that one this program started handed its work over to (notepad
// on Windows 11): it is not this program's to tie or end, and is counted
// as untied where the job does not hold it.
void CountHandedOver(DWORD processId);
size_t UntiedProcesses();

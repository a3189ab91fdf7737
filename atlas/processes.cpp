#include "atlas/processes.h"

#include <vector>

#include "atlas/desktop.h"

namespace {

// The job that holds the processes the program starts, and how many it
// could not take.
HANDLE keptProcesses = 0;
size_t untiedProcesses = 0;

}  // namespace

bool StartKeepingProcesses(bool theirChildren) {
  keptProcesses = CreateJobObjectA(0, 0);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | (theirChildren ? 0 : JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK);
  return keptProcesses && SetInformationJobObject(keptProcesses, JobObjectExtendedLimitInformation,
                                                  &limits, sizeof limits);
}

bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process,
                      HANDLE output) {
  std::wstring wide = Widen(commandLine);
  std::vector<wchar_t> line(wide.begin(), wide.end());
  line.push_back(L'\0');
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (output) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
  }
  // Suspended until it is in the job, so that nothing it starts at once
  // escapes the job, and it cannot outlive this program from its first
  // instruction on.
  if (!CreateProcessW(0, line.data(), 0, 0, output != 0, CREATE_NO_WINDOW | CREATE_SUSPENDED, 0, 0,
                      &startup, process))
    return false;
  bool tied = AssignProcessToJobObject(keptProcesses, process->hProcess) != FALSE;
  if (ResumeThread(process->hThread) == static_cast<DWORD>(-1)) {
    DWORD error = GetLastError();
    TerminateProcess(process->hProcess, 99);
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
    *process = PROCESS_INFORMATION();
    SetLastError(error);
    return false;
  }
  if (!tied) ++untiedProcesses;
  return true;
}

void CountHandedOver(DWORD processId) {
  BOOL held = FALSE;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);  // before Vista
  if (!process || !IsProcessInJob(process, keptProcesses, &held)) held = FALSE;
  if (process) CloseHandle(process);
  if (!held) ++untiedProcesses;
}

size_t UntiedProcesses() { return untiedProcesses; }

void EndKeptProcesses() {
  if (keptProcesses) TerminateJobObject(keptProcesses, 3);
}

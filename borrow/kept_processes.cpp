#include "borrow/kept_processes.h"

#include <vector>

#include "borrow/utf8.h"

namespace {

// The job that holds the processes the program starts, and how many it
// could not take.
HANDLE keptProcesses = 0;
size_t untiedProcesses = 0;

}  // namespace

bool StartKeepingProcesses(TheirChildren theirs) {
  keptProcesses = CreateJobObjectA(0, 0);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
      (theirs == TheirChildren::kKept ? 0 : JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK);
  return keptProcesses && SetInformationJobObject(keptProcesses, JobObjectExtendedLimitInformation,
                                                  &limits, sizeof limits);
}

bool StartProcess(const char *path, const std::string &commandLine, DWORD flags, HANDLE output,
                  PROCESS_INFORMATION *process) {
  std::wstring wide = Widen(commandLine);
  std::vector<wchar_t> line(wide.begin(), wide.end());
  line.push_back(L'\0');
  std::wstring program = path ? Widen(path) : L"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (output) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
  }
  return CreateProcessW(path ? program.c_str() : 0, line.data(), 0, 0, output != 0, flags, 0, 0,
                        &startup, process) != FALSE;
}

bool StartKeptProcess(const std::string &commandLine, PROCESS_INFORMATION *process,
                      HANDLE output) {
  // Suspended until it is in the job, so that nothing it starts at once
  // escapes the job, and it cannot outlive this program from its first
  // instruction on.
  if (!StartProcess(0, commandLine, CREATE_NO_WINDOW | CREATE_SUSPENDED, output, process))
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

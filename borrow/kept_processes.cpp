#include "borrow/kept_processes.h"

#include <vector>

#include "borrow/job_answers.h"
#include "borrow/utf8.h"

namespace {

// The job that holds the processes the program starts; CREATE_BREAKAWAY_FROM_JOB
// where the job this program runs in lets them leave it for ours.
HANDLE keptProcesses = 0;
DWORD breakaway = 0;
// The processes the job could not take, to be ended one by one, and how
// many there were, those handed over included.
std::vector<HANDLE> untied;
size_t untiedProcesses = 0;

void KeepUntied(HANDLE process) {
  HANDLE own = 0;
  if (DuplicateHandle(GetCurrentProcess(), process, GetCurrentProcess(), &own, PROCESS_TERMINATE, FALSE, 0))
    untied.push_back(own);
  ++untiedProcesses;
}

}  // namespace

bool StartKeepingProcesses(TheirChildren theirs) {
  keptProcesses = CreateJobObjectA(0, 0);
  // A crash ends the crashed process at once: the error-reporting dialog
  // would keep it, and whoever waits for it, until someone answered it, and
  // would stand on the desktop that the run reads.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION |
      (theirs == TheirChildren::kKept ? 0 : JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK);
  // Breaking away where the job allows it, and only there: elsewhere
  // CreateProcess would refuse the flag.
  breakaway = OwnJobLetsGo() ? CREATE_BREAKAWAY_FROM_JOB : 0;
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
  if (!StartProcess(0, commandLine, CREATE_NO_WINDOW | CREATE_SUSPENDED | breakaway, output, process))
    return false;
  bool tied = JobTakes(keptProcesses, process->hProcess);
  if (ResumeThread(process->hThread) == static_cast<DWORD>(-1)) {
    DWORD error = GetLastError();
    TerminateProcess(process->hProcess, 99);
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
    *process = PROCESS_INFORMATION();
    SetLastError(error);
    return false;
  }
  if (!tied) KeepUntied(process->hProcess);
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
  for (HANDLE process : untied) {
    TerminateProcess(process, 3);  // refused where it already ended
    CloseHandle(process);
  }
  untied.clear();
}

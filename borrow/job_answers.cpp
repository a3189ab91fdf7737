/*
 * Answers two system questions for the process keeper: whether this process's job lets processes
 * break away, and whether a job took a process.
 */
#include "borrow/job_answers.h"

bool OwnJobLetsGo() {
  BOOL inJob = FALSE;
  if (!IsProcessInJob(GetCurrentProcess(), 0, &inJob) || !inJob) return false;
  // No handle: the job this process is in.
  JOBOBJECT_BASIC_LIMIT_INFORMATION limits = {};
  return QueryInformationJobObject(0, JobObjectBasicLimitInformation, &limits, sizeof limits, 0) &&
         (limits.LimitFlags & JOB_OBJECT_LIMIT_BREAKAWAY_OK);
}

bool JobTakes(HANDLE job, HANDLE process) { return AssignProcessToJobObject(job, process) != FALSE; }

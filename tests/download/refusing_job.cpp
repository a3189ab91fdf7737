// The system's answers about jobs as a launcher started inside another
// program's job gets them before Windows 8: its job lets no process leave,
// and ours takes none. Linked into a test's build of the launcher in place
// of borrow/job_answers.cpp, so that the download's check runs the path of
// untied processes under a Wine that nests jobs.
#include "borrow/job_answers.h"

bool OwnJobLetsGo() { return false; }

bool JobTakes(HANDLE, HANDLE) {
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}

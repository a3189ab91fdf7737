// The system's answers that decide how borrow/kept_processes.cpp keeps the
// processes it starts, apart so that a test's build of a program links
// answers of its own in their place (a job that takes no process, as before
// Windows 8 inside another program's job): whether this program runs in a
// job that lets its processes break away, and whether job took process.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool OwnJobLetsGo();
bool JobTakes(HANDLE job, HANDLE process);

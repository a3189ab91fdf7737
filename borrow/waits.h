// Waiting while this thread's windows are served: a program that borrows
// the desktop waits for other processes' windows, which send messages to
// its own, so it pumps its messages while it waits. A wait for a condition
// is a bound: it ends as soon as the condition holds, or as soon as the
// user asks the run to stop (borrow/watch.h).
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "borrow/watch.h"

// The sleep between two emptyings of this thread's message queue while it
// pumps: the thread sleeps rather than spins, and its windows are served
// again within this.
const DWORD kPumpSleepMs = 5;
// The pumping between two looks at a wait's condition: how late a wait can
// see that its condition holds.
const DWORD kWaitStepMs = 20;
// The bound of a wait that names none: a few seconds, for what takes
// moments.
const DWORD kWaitMs = 5000;

// Pumps this thread's messages for ms milliseconds.
void Pump(DWORD ms);

// Pumps until condition() holds, timeoutMs passes or the user asks to stop;
// returns whether the condition held.
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = kWaitMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (StopAsked() || GetTickCount() - start > timeoutMs) return false;
    Pump(kWaitStepMs);
  }
}

// Pumps until the object is signalled (a process has ended) or timeoutMs
// passes, whether or not the user asked to stop: a run's ending waits so.
bool WaitPumping(HANDLE object, DWORD timeoutMs);

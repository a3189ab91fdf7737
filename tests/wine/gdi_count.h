// Counting the GDI and USER objects a process holds, for the tests that prove
// nothing leaks. GetGuiResources gives the count on Windows; Wine's is a
// stub that answers 0, so there the live entries of the process's GDI handle
// table are counted instead, by asking GetObjectType for each index (Wine
// accepts a handle value without its generation bits).
#pragma once

unsigned CountGdiObjects();

// USER objects (windows and menus) of this process: the system's count
// where it gives one, else its windows as enumerated plus its live menu
// handles (Wine accepts a menu handle without its generation bits too).
unsigned CountUserObjects();

// Both counts, once the messages of the last 300 ms have been handled.
struct Counts {
  unsigned gdi, user;
};
Counts Count();

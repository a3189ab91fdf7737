// Counting the GDI and USER objects a process holds, for the tests that prove
// nothing leaks. GetGuiResources gives the count on Windows; Wine's is a
// stub that answers 0, so there the live entries of the process's GDI handle
// table are counted instead, by asking GetObjectType for each index (Wine
// accepts a handle value without its generation bits).
//
// From Wine 10 on, that table also holds objects of Wine's own window
// system, which Windows keeps out of the process's count, and their number
// moves without the program doing anything: each window surface's colour
// bitmap (a DIB section, made again when the window changes and freed once
// no DC uses it), its 1-bit shape bitmap, its clip region (made and dropped
// as windows come to overlap) and its shape region (never freed when the
// window goes), and a font for every thread that has run a modal dialog (a
// bare dialog of the panel's template, run on a new thread each time,
// leaves one font more each time; on one thread it leaves none). This
// program makes only device-dependent bitmaps of the screen's depth, and
// its regions are two made at start-up and the ring's, which the frame
// window takes over: so on Wine 10 DIB sections, 1-bit bitmaps, regions and
// fonts are left out of the count, and the tests say so. Every other kind,
// and on other systems every object, is counted.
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

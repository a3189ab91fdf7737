// Which system a program runs on: the Wine that says so, or the Windows
// version ntdll gives.
#pragma once

#include <string>

// The Wine this program runs on, as it names itself ("10.0"); "" on Windows.
std::string WineVersion();
// Its major version (8, 10, ...); 0 on Windows.
int WineMajorVersion();
bool RunningOnWine();

// Whether this program's desktop is Wine's virtual desktop (one X window
// that holds every window, frames drawn by Wine) rather than Wine's default
// mode (each window an X window of its own, framed by the window manager),
// told by the session itself however it was started: the prefix's
// registry, or "wine explorer /desktop=NAME,1280x1024 program". False on
// Windows.
bool InWineVirtualDesktop();

// The system's version as ntdll tells it ("Windows 10.0.22631"):
// GetVersionEx answers as the manifest's newest system.
std::string WindowsVersion();
// Its build number (22631).
unsigned long WindowsBuild();

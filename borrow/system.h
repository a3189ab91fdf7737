// Which system a program runs on: the Wine that says so, or the Windows
// version ntdll gives.
#pragma once

#include <string>

// InWineVirtualDesktop(), which the panel asks too.
#include "platform/wine.h"

// The Wine this program runs on, as it names itself ("10.0"); "" on Windows.
std::string WineVersion();
// Its major version (8, 10, ...); 0 on Windows.
int WineMajorVersion();
bool RunningOnWine();

// The system's version as ntdll tells it ("Windows 10.0.22631"):
// GetVersionEx answers as the manifest's newest system.
std::string WindowsVersion();
// Its build number (22631).
unsigned long WindowsBuild();

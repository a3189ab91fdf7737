// The window property by which a test marks a window that the panel's
// test build with the refusing system (refusing_system.cpp) answers as
// Windows answers a program of lower integrity than the window's process.
#pragma once

const char kRefusingMark[] = "LumipaneRefusesLowerIntegrity";

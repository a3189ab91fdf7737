// The test's build of the panel whose DWM cloaks windows to order, as the
// shell cloaks them on Windows 8 and later, where no Wine cloaks any: it
// answers DWMWA_CLOAKED with DWM_CLOAKED_SHELL for each window that carries
// the property below, and 0 for every other. Built with the tests, not
// shipped.
#pragma once

const char kDwmStandInPanel[] = "lumipane-dwm-stand-in.exe";
const char kCloakedByShellProperty[] = "LumipaneCloakedByShell";

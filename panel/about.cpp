/*
 * Shows the program's about text in a message box owned by the panel and kept topmost.
 */
#include "panel/about.h"

#include "core/panel_state.h"
#include "platform/win32.h"

namespace {

const char kAboutText[] =
    "Win32  API  demonstrator  by  the  LUMIPANE  developers\r\n"
    "\r\n"
    "Version of 2026-12-13  (first version 2026-12-13)\r\n"
    "\r\n"
    "Published with its sources in the LUMIPANE repository,\r\n"
    "as lumipane.exe for 32-bit Windows.";

}  // namespace

void ShowAbout() {
  MessageBoxA(gPanel.hwndPanel, kAboutText, "LUMIPANE", MB_OK | MB_TOPMOST);
}

// LUMIPANE: a panel that inspects, captures and layers any window of the
// desktop. The program is its library; this is only its entry.
#include "panel/panel.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ExitProcess(static_cast<UINT>(RunPanel(GetModuleHandleA(0))));
}

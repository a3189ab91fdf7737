// Start-up and shut-down of the panel.
#pragma once

#include "platform/win32.h"

void PanelStartUp(HWND hwnd);
// A close asked for while a tick runs is left to the tick's end
// (PanelState::closePending).
void PanelShutDown(HWND hwnd);

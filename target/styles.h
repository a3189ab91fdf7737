// The target's style bits: mirrored into the check boxes on every tick and
// written back by a click.
#pragma once

#include "platform/win32.h"

void SyncStyleChecks(HWND target);
void StyleToggle(UINT id, HWND checkBox);
void ToggleTargetCaption();

// Layered-window control: SetLayeredWindowAttributes, UpdateLayeredWindow
// and re-applying the last one when alpha or the colour-key choice changes.
#pragma once

#include "platform/win32.h"

void SetLayered();
void UpdateLayered();
void AlphaChanged();
void ReprojectPanel();
bool PanelProjectsItself();

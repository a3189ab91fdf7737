// Layered-window control: SetLayeredWindowAttributes, and the mode that
// remembers which layered call last succeeded, so that a change of alpha
// re-applies it and a panel projecting itself is projected anew.
#pragma once

void SetLayered();
void AlphaChanged();
// The panel projecting itself: its own target, in UpdateLayeredWindow mode.
bool PanelProjectsItself();
// Projects the panel anew where it projects itself.
void ReprojectPanel();

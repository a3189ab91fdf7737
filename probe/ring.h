// The highlight frame: a hidden top-most ring around the target, shown in
// the colour chosen with the panel's colour statics.
#pragma once

#include "platform/win32.h"

void CreateHighlightFrame(HWND owner);
LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PlaceFrame(const RECT &rc);
void HideFrame();
void ChooseFrameColor(UINT control);
// Deletes the frame's brush when it is a key brush that F9 has replaced.
void ReleaseSupersededFrameBrush();

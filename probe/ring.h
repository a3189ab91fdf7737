// The highlight frame: a hidden top-most ring around the target, shown in
// the colour chosen with the panel's colour statics.
#pragma once

#include "platform/win32.h"

void CreateHighlightFrame(HWND owner);
LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PlaceFrame(const RECT &rc);
// Places the ring again only where the target's rectangle is no longer the
// one it was placed around: a target resized from its bottom right corner
// leaves the report as it was.
void KeepFrameAround(const RECT &rc);
void HideFrame();
void ChooseFrameColor(UINT control);
// Deletes the frame's brush when it is a key brush that F9 has replaced.
void ReleaseSupersededFrameBrush();

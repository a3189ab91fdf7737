// A person's hand on the mouse and keyboard: input given through the X
// server (XTest, by xdotool), so that it takes the path real input takes,
// from the X server through Wine's driver to the window under the pointer
// or with the focus. Only under Wine. Each action returns once the X server
// has it; false, with the failure reported, where it could not be given.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <functional>

namespace hand {

bool MoveTo(POINT pt);
bool Click(POINT pt, int button = 1);  // 1 left, 3 right
// Button 1 pressed at from, moved to to in steps, released there.
bool Drag(POINT from, POINT to);
// A key pressed and released (xdotool's key names: "F8", "Escape", "alt+space").
bool Tap(const char *key);
// A key held down until seen() holds, then let go at once, as a person
// holds a key until the program answers; whether seen() held within timeoutMs.
bool HoldUntil(const char *key, const std::function<bool()> &seen, DWORD timeoutMs = 3000);

// Where LUMIPANE_WALK_SHOTS names a folder (a Unix path), the whole display
// saved there as NAME.png, for a person to look at what the walk showed.
void Snapshot(const char *name);

}  // namespace hand

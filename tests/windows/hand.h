// A person's hand on the mouse and keyboard: input given where real input
// comes from, so that it takes the path real input takes to the window
// under the pointer or with the focus. Under Wine, through the X server
// (XTest, by xdotool), and each action returns once the X server has it; on
// Windows, through SendInput, the cursor first placed exactly where the
// hand goes. False, with the failure reported, where it could not be given.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <functional>

namespace hand {

bool MoveTo(POINT pt);
bool Click(POINT pt, int button = 1);  // 1 left, 3 right
// Button 1 pressed at from, moved to to in four steps, released there.
// Where followed is given, each step waits until followed(the point reached)
// holds, as a hand waits for the window it drags: Wine's driver, in its
// virtual desktop, places a pointer event by where the window under it is
// now, so a motion made before the X server moved the window lands one step
// too far, and a fast drag overshoots by that step.
bool Drag(POINT from, POINT to, const std::function<bool(POINT)> &followed = {});
// A key pressed and released (xdotool's key names: "F8", "Escape", "Return",
// "Up", "Home", "End", "Right", each with "alt+", "ctrl+" or "shift+"
// before it).
bool Tap(const char *key);
// A key held down until seen() holds, then let go at once, as a person
// holds a key until the program answers; whether seen() held within timeoutMs.
bool HoldUntil(const char *key, const std::function<bool()> &seen, DWORD timeoutMs = 3000);

// Where LUMIPANE_WALK_SHOTS names a folder (a Unix path), the whole display
// saved there as NAME.png, for a person to look at what the walk showed;
// under Wine only.
void Snapshot(const char *name);

}  // namespace hand

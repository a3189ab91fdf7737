// The windows the atlas captures, each made for its turn in a process of
// its own (this program started with kSceneSwitch), so that every target is
// another process's window to the panel, as a user's windows are; and
// notepad, the system's own program.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

struct AtlasTarget {
  const char *name;   // in file names and on the command line
  const char *title;  // in tables
  // Run in the scene's own process: makes the scene's windows. 0 for a
  // program of the system's.
  void (*make)();
  bool stopsAnswering;  // made anew for every method, and made to hang once pinned
};

extern const AtlasTarget kTargets[];
extern const size_t kTargetCount;

// A scene up on the desktop: its target, where the cursor finds it, and
// the process that shows it.
struct Scene {
  HWND target = 0;
  POINT pinAt = {0, 0};
  HANDLE process = 0;           // the scene's process, where this program started it
  bool hung = false;            // told to stop answering
  bool placed = false;          // placement holds the window's own place, put back at the end
  WINDOWPLACEMENT placement = {};
};

// Makes the target's scene and waits until it is painted; on failure says
// why and leaves nothing behind.
bool MakeScene(const AtlasTarget &target, Scene *scene, std::string *why);
// Why the scene cannot be pinned where another program's window lies over
// its pin point (the panel's own windows aside), naming that window; "" where
// the scene itself or no window lies there.
std::string WhatCoversScene(const Scene &scene, DWORD panelProcess);
// The scene stops answering its messages, as a hung program does, and is
// then counted as hung by the system.
void StopAnswering(Scene *scene);
// The scene's process ends at once: a panel blocked on its window goes on.
void EndSceneNow(Scene *scene);
// The scene's windows closed (a hung one's process ended at once) and its
// process waited for, or ended; a process this program did not start is
// only waited for.
void EndScene(Scene *scene);

// This program started as "--scene NAME EVENT" runs the named scene and
// sets the named event once it shows.
extern const char kSceneSwitch[];
int RunScene(const char *name, const char *readyEventName);

#include "tests/wine/hand.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "atlas/display.h"
#include "tests/wine/harness.h"

namespace hand {
namespace {

std::string At(POINT pt) { return std::to_string(pt.x) + " " + std::to_string(pt.y); }

bool Xdotool(const std::string &arguments) {
  if (RunUnixCommand("xdotool " + arguments, 10000)) return true;
  ADD_FAILURE() << "xdotool " << arguments << " failed or did not end within 10 s";
  return false;
}

}  // namespace

bool MoveTo(POINT pt) { return Xdotool("mousemove " + At(pt)); }

bool Click(POINT pt, int button) {
  return Xdotool("mousemove " + At(pt) + " click " + std::to_string(button));
}

bool Drag(POINT from, POINT to, const std::function<bool(POINT)> &followed) {
  if (!Xdotool("mousemove " + At(from) + " mousedown 1 sleep 0.1")) return false;
  bool moved = true;
  for (int step = 1; step <= 4 && moved; ++step) {
    POINT at{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
    moved = Xdotool("mousemove " + At(at) + " sleep 0.05");
    if (moved && followed && !WaitUntil([&] { return followed(at); })) {
      ADD_FAILURE() << "the drag's step to " << At(at) << " was not followed";
      moved = false;
    }
  }
  return Xdotool("mouseup 1") && moved;
}

void Snapshot(const char *name) {
  const char *folder = getenv("LUMIPANE_WALK_SHOTS");
  if (!folder || !*folder) return;
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string file = std::string(folder) + "/" + (test ? test->name() : "walk") + "-" + name + ".png";
  if (!RunUnixCommand("import -window root " + file, 10000)) ADD_FAILURE() << "no snapshot " << file;
}

bool Tap(const char *key) { return Xdotool(std::string("key ") + key); }

// The key is let go by the Unix side as soon as the test removes a mark,
// without a second start of xdotool's shell: a held key counts again at
// each of the panel's ticks, 100 ms apart, so the release must come before
// the next one.
bool HoldUntil(const char *key, const std::function<bool()> &seen, DWORD timeoutMs) {
  char mark[MAX_PATH];
  if (!GetTempFileNameA("Z:\\tmp", "lph", 0, mark)) {  // made here, removed to let go
    ADD_FAILURE() << "no mark file in /tmp: error " << GetLastError();
    return false;
  }
  std::string unixMark = mark + 2;
  for (char &c : unixMark)
    if (c == '\\') c = '/';
  UnixCommand holding = StartUnixCommand("xdotool keydown " + std::string(key) + "; while [ -e " +
                                         unixMark + " ]; do sleep 0.002; done; xdotool keyup " + key);
  DWORD start = GetTickCount();
  bool held = false;
  while (!holding.statusFile.empty() && !(held = seen()) && GetTickCount() - start < timeoutMs) Pump(2);
  DeleteFileA(mark);
  bool released = FinishUnixCommand(holding, 10000);
  if (!released) ADD_FAILURE() << "xdotool did not hold and let go of " << key;
  Pump(150);
  return held && released;
}

}  // namespace hand

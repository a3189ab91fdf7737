#include "tests/windows/hand.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "atlas/display.h"
#include "borrow/error_words.h"
#include "borrow/unix_command.h"
#include "tests/windows/harness.h"

namespace hand {
namespace {

std::string At(POINT pt) { return std::to_string(pt.x) + " " + std::to_string(pt.y); }

bool Xdotool(const std::string &arguments) {
  if (RunUnixCommand("xdotool " + arguments, 10000)) return true;
  ADD_FAILURE() << "xdotool " << arguments << " failed or did not end within 10 s";
  return false;
}

// --- On Windows

bool Send(std::vector<INPUT> inputs) {
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent == inputs.size()) return true;
  ADD_FAILURE() << "SendInput gave " << sent << " of " << inputs.size() << " inputs: " << SystemMessage(GetLastError());
  return false;
}

INPUT Mouse(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

// The cursor placed exactly, then a move of no distance, so that the
// window under it has the move as it has a real one.
bool Place(POINT pt) {
  if (SetCursorPos(pt.x, pt.y)) return Send({Mouse(MOUSEEVENTF_MOVE)});
  ADD_FAILURE() << "SetCursorPos(" << At(pt) << "): " << SystemMessage(GetLastError());
  return false;
}

bool Button(int button, bool down) {
  DWORD left = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  DWORD right = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
  return Send({Mouse(button == 3 ? right : left)});
}

struct KeyName {
  const char *name;
  WORD key;
};
const KeyName kKeys[] = {{"alt", VK_MENU},      {"ctrl", VK_CONTROL}, {"shift", VK_SHIFT},
                         {"Escape", VK_ESCAPE}, {"Return", VK_RETURN}, {"space", VK_SPACE},
                         {"Up", VK_UP},         {"Down", VK_DOWN},     {"Left", VK_LEFT},
                         {"Right", VK_RIGHT},   {"Home", VK_HOME},     {"End", VK_END},
                         {"F8", VK_F8},         {"F9", VK_F9}};

// The virtual keys of xdotool's "alt+space", in the order pressed; empty
// where a name is not known.
std::vector<WORD> KeysOf(const std::string &names) {
  std::vector<WORD> keys;
  for (const std::string &name : Split(names, "+")) {
    const KeyName *found = 0;
    for (const KeyName &k : kKeys)
      if (name == k.name) found = &k;
    if (!found) return {};
    keys.push_back(found->key);
  }
  return keys;
}

bool Keys(const std::vector<WORD> &keys, bool down) {
  std::vector<INPUT> inputs;
  for (size_t i = 0; i < keys.size(); ++i) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = keys[down ? i : keys.size() - 1 - i];
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  return Send(inputs);
}

bool KnownKeys(const char *names, std::vector<WORD> *keys) {
  *keys = KeysOf(names);
  if (!keys->empty()) return true;
  ADD_FAILURE() << "no virtual key is known for \"" << names << "\"";
  return false;
}

// Under the tests' download, an Esc through the X server is told apart
// from the user's by the event the download names, set just before it.
void AnnounceEsc(const std::string &keys) {
  const char *name = getenv("LUMIPANE_TESTS_ESC");
  if (!name || !*name || keys.find("Escape") == std::string::npos) return;
  HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name);
  if (!event) return;
  SetEvent(event);
  CloseHandle(event);
}

}  // namespace

bool MoveTo(POINT pt) { return RunningOnWine() ? Xdotool("mousemove " + At(pt)) : Place(pt); }

bool Click(POINT pt, int button) {
  if (RunningOnWine()) return Xdotool("mousemove " + At(pt) + " click " + std::to_string(button));
  return Place(pt) && Button(button, true) && Button(button, false);
}

// A step of a drag: the hand moved, held down.
bool DragStep(POINT at) {
  if (RunningOnWine()) return Xdotool("mousemove " + At(at) + " sleep 0.05");
  if (!Place(at)) return false;
  Pump(50);
  return true;
}

bool Drag(POINT from, POINT to, const std::function<bool(POINT)> &followed) {
  bool pressed = RunningOnWine() ? Xdotool("mousemove " + At(from) + " mousedown 1 sleep 0.1")
                                 : Place(from) && Button(1, true);
  if (!pressed) return false;
  if (!RunningOnWine()) Pump(100);
  bool moved = true;
  for (int step = 1; step <= 4 && moved; ++step) {
    POINT at{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
    moved = DragStep(at);
    if (moved && followed && !WaitUntil([&] { return followed(at); })) {
      ADD_FAILURE() << "the drag's step to " << At(at) << " was not followed";
      moved = false;
    }
  }
  return (RunningOnWine() ? Xdotool("mouseup 1") : Button(1, false)) && moved;
}

void Snapshot(const char *name) {
  const char *folder = getenv("LUMIPANE_WALK_SHOTS");
  if (!folder || !*folder || !RunningOnWine()) return;
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string file = std::string(folder) + "/" + (test ? test->name() : "walk") + "-" + name + ".png";
  if (!RunUnixCommand("import -window root " + file, 10000)) ADD_FAILURE() << "no snapshot " << file;
}

bool Tap(const char *key) {
  std::vector<WORD> keys;
  if (!RunningOnWine()) return KnownKeys(key, &keys) && Keys(keys, true) && Keys(keys, false);
  AnnounceEsc(key);
  return Xdotool(std::string("key ") + key);
}

namespace {

bool HoldOnWindows(const char *key, const std::function<bool()> &seen, DWORD timeoutMs) {
  std::vector<WORD> keys;
  if (!KnownKeys(key, &keys) || !Keys(keys, true)) return false;
  DWORD start = GetTickCount();
  bool held = false;
  while (!(held = seen()) && GetTickCount() - start < timeoutMs) Pump(2);
  bool released = Keys(keys, false);
  Pump(150);
  return held && released;
}

}  // namespace

// The key is let go by the Unix side as soon as the test removes a mark,
// without a second start of xdotool's shell: a held key counts again at
// each of the panel's ticks, 100 ms apart, so the release must come before
// the next one.
bool HoldUntil(const char *key, const std::function<bool()> &seen, DWORD timeoutMs) {
  if (!RunningOnWine()) return HoldOnWindows(key, seen, timeoutMs);
  AnnounceEsc(key);
  char mark[MAX_PATH];
  if (!GetTempFileNameA("Z:\\tmp", "lph", 0, mark)) {  // made here, removed to let go
    ADD_FAILURE() << "no mark file in /tmp: " << SystemMessage(GetLastError());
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

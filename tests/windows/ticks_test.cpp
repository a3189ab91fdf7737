// A tick waits on the target's answers, and meanwhile the panel handles
// messages that other processes send it. A timer message then must not
// start a second tick, and a close request must wait until the tick ends.
#include "tests/windows/harness.h"

namespace {

using Ticks = PanelTest;

// A target that, on the first WM_GETTEXT the panel sends it once armed,
// sends the panel one message of its own and waits for the answer. Meanwhile
// it counts every further WM_GETTEXT: a tick started inside the first one
// would ask for the text again before the first tick has its answer.
struct TextTrap {
  HWND panel = 0;
  UINT message = 0;
  bool armed = false;
  bool inside = false;
  bool sprung = false;
  int textRequestsInside = 0;
  bool panelVisibleAfterSend = false;
};
TextTrap trap;

LRESULT CALLBACK TrapProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT && trap.inside) ++trap.textRequestsInside;
  if (message == WM_GETTEXT && trap.armed) {
    trap.armed = false;
    trap.inside = true;
    DWORD_PTR answer = 0;
    WPARAM timer = trap.message == WM_TIMER ? IDT_PROBE : 0;
    SendMessageTimeoutA(trap.panel, trap.message, timer, 0, SMTO_NORMAL, 20000, &answer);
    trap.panelVisibleAfterSend = IsWindowVisible(trap.panel) != FALSE;
    trap.inside = false;
    trap.sprung = true;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND PinnedTrap(const PanelProcess &app, UINT message) {
  trap = TextTrap();
  trap.panel = app.panel();
  trap.message = message;
  TargetOptions o;
  o.className = TestClass("LumipaneTextTrap", TrapProc);
  HWND target = app.PinnedTarget(o);
  trap.armed = true;
  return target;
}

TEST_F(Ticks, TimerMessageDuringATickStartsNoSecondTick) {
  HWND target = PinnedTrap(app, WM_TIMER);
  ASSERT_TRUE(WaitUntil([] { return trap.sprung; }, 10000)) << "no tick asked the target";
  EXPECT_EQ(trap.textRequestsInside, 0);
  EXPECT_TRUE(app.PointAt(AwayFromTheTargets(1))) << "the ticks stopped";
  DestroyWindow(target);
}

TEST_F(Ticks, CloseDuringATickWaitsForItsEnd) {
  HWND target = PinnedTrap(app, WM_CLOSE);
  ASSERT_TRUE(WaitUntil([] { return trap.sprung; }, 10000)) << "no tick asked the target";
  EXPECT_TRUE(trap.panelVisibleAfterSend) << "shut down inside the tick";
  EXPECT_EQ(app.WaitForExit(10000), 0u);
  DestroyWindow(target);
}

}  // namespace

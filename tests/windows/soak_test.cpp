// A soak of the whole program in its own process: thousands of ticks over
// changing targets, hundreds of captures by every method, drops of good and
// bad files, key-colour and frame-colour changes. Afterwards the process
// holds exactly the GDI and USER objects it held before.
#include "tests/windows/in_process.h"

#include <shellapi.h>
#include <shlobj.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "tests/windows/files.h"
#include "tests/windows/object_count.h"

namespace {

using Soak = InProcessTest;

void Tick(const InProcessPanel &app) { SendMessageA(app.panel(), WM_TIMER, IDT_PROBE, 0); }

// The soak's rounds are divided by LUMIPANE_SOAK_DIVISOR where it is set:
// the test run sets it where 32-bit programs run through an emulator.
int SoakDivisor() {
  const char *divisor = getenv("LUMIPANE_SOAK_DIVISOR");
  int n = divisor ? atoi(divisor) : 1;
  return n > 0 ? n : 1;
}

TEST_F(Soak, EverythingReturnsToTheStartingCounts) {
  TargetOptions a, b, c;
  b.rect = {420, 460, 700, 700};
  b.text = "second";
  c.rect = {720, 460, 1000, 700};
  c.exStyle = WS_EX_LAYERED;
  c.text = "layered";
  HWND first = CreateTarget(a), second = CreateTarget(b), layered = CreateTarget(c);
  SetLayeredWindowAttributes(layered, 0, 255, LWA_ALPHA);
  const POINT stops[] = {ClientPointOnScreen(first, 30, 30), ClientPointOnScreen(second, 30, 30),
                         ClientPointOnScreen(layered, 30, 30),
                         app.FreePoint(),
                         AwayFromTheTargets(3)};
  const int methods[] = {IDC_PRINTWINDOW, IDC_WM_PRINT, IDC_BITBLT, IDC_BITBLT_CAPTUREBLT,
                         IDC_UPDATELAYERED, IDC_PRINTWINDOW_M, IDC_ALPHAPRINTWINDOW};
  const std::string good = TestFolder() + "soak-good.bmp", bad = TestFolder() + "soak-bad.bmp";
  WriteBytes(good, BitmapFileBytes(RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)));
  WriteBytes(bad, "not a bitmap at all");

  auto round = [&](int ticks, int captures, int drops) {
    for (int i = 0; i < ticks; ++i) {
      if (i % 40 == 0) SetCursorPos(stops[(i / 40) % 5].x, stops[(i / 40) % 5].y);
      Tick(app);
    }
    SetCursorPos(stops[0].x, stops[0].y);
    Tick(app);
    app.Pin(true);
    for (int i = 0; i < captures; ++i)
      for (int method : methods) app.Command(method);
    for (int i = 0; i < drops; ++i)
      SendMessageA(app.panel(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({i % 2 ? bad : good})), 0);
    app.Pin(false);
  };
  auto keyColours = [&](int changes) {
    // F9 held: every tick takes a new key brush; the frame switches between
    // the key colour and black, so superseded key brushes come and go.
    SetForegroundWindow(app.panel());
    Pump(200);
    HoldKey(VK_F9, true);
    Pump(200);
    for (int i = 0; i < changes; ++i) {
      Tick(app);
      app.Command(i % 3 == 2 ? IDC_FRAME_BLACK : IDC_FRAME_KEY);
    }
    HoldKey(VK_F9, false);
    Pump(200);
    app.Command(IDC_FRAME_NONE);
  };

  round(200, 2, 4);  // every path once: the system's caches fill
  keyColours(10);
  Counts before = QuietCount(app);
  DWORD start = GetTickCount();
  int divisor = SoakDivisor();
  round(10000 / divisor, 500 / divisor, 200 / divisor);
  keyColours(1000 / divisor);
  Counts after = QuietCount(app);
  printf("soak (1/%d): %lu ms; GDI objects %u -> %u, USER objects %u -> %u\n", divisor,
         GetTickCount() - start, before.gdi, after.gdi, before.user, after.user);
  EXPECT_EQ(after.gdi, before.gdi);
  EXPECT_EQ(after.user, before.user);
  EXPECT_TRUE(IsWindow(app.panel()));
  DestroyWindow(first);
  DestroyWindow(second);
  DestroyWindow(layered);
}

TEST_F(Soak, CountersSeeALeakedWindowAndMenu) {
  // The thread's first window brings the thread's IME window with it.
  HWND first = CreateWindowExA(0, "Static", "first", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, 0);
  QuietPanel quiet(app);
  Counts before = Count();
  HWND window = CreateWindowExA(0, "Static", "leak", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(Count().user, before.user + 1);
  HMENU menu = CreateMenu();
  EXPECT_EQ(Count().user, before.user + 2);
  DestroyWindow(window);
  DestroyMenu(menu);
  EXPECT_EQ(Count().user, before.user);
  DestroyWindow(first);
}

}  // namespace

// Shut-down, seen from inside the panel's process: it gives back every
// object it acquired, clears every handle it freed from the state record,
// and leaves the dialog class, shared by every dialog of the process, with
// a background brush that still exists.
#include "tests/windows/in_process.h"

#include "core/panel_state.h"
#include "tests/windows/object_count.h"

namespace {

// Every handle the state record holds that shut-down frees.
void ExpectNoFreedHandleKept() {
  EXPECT_EQ(gPanel.hdcScreen, nullptr);
  EXPECT_EQ(gPanel.hdcPanelClient, nullptr);
  EXPECT_EQ(gPanel.hdcPanelWindow, nullptr);
  EXPECT_EQ(gPanel.hdcTargetWindow, nullptr);
  EXPECT_EQ(gPanel.hdcTargetClient, nullptr);
  EXPECT_EQ(gPanel.hdcCapture, nullptr);
  EXPECT_EQ(gPanel.hbmCapture, nullptr);
  EXPECT_EQ(gPanel.hbrKey, nullptr);
  EXPECT_EQ(gPanel.hbrBackground, nullptr);
  EXPECT_EQ(gPanel.hrgnTargetScratch, nullptr);
  EXPECT_EQ(gPanel.hrgnFrameHole, nullptr);
  EXPECT_TRUE(gPanel.hbrFrame == gPanel.hbrBlack || gPanel.hbrFrame == gPanel.hbrWhite);
}

// Open, use and close the panel: pinned on a target, the ring in the key
// colour, a capture, then F9 replacing the key brush the ring still uses.
void UseAndClose(HWND target) {
  InProcessPanel app;
  ASSERT_TRUE(app.Start());
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.Pin(true);
  app.Command(IDC_FRAME_KEY);
  app.Click(IDC_BITBLT);
  ActivatePanel(app.panel());
  HoldKey(VK_F9, true);
  Pump(300);
  HoldKey(VK_F9, false);
  Pump(100);
  EXPECT_EQ(app.Close(), 0);
}

TEST(ShutDown, ReleasesEverythingItAcquired) {
  HWND target = CreateTarget();
  UseAndClose(target);  // the first run fills the system's caches
  Counts before = Count();
  UseAndClose(target);
  Counts after = Count();
  EXPECT_EQ(after.gdi, before.gdi);
  EXPECT_EQ(after.user, before.user);
  ExpectNoFreedHandleKept();
  DestroyWindow(target);
}

TEST(ShutDown, GivesTheDialogClassItsBrushBack) {
  HWND dialog = CreateWindowA("#32770", "another dialog", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, 0);
  ASSERT_TRUE(dialog);
  LONG_PTR own = GetClassLongPtrA(dialog, GCLP_HBRBACKGROUND);
  {
    InProcessPanel app;
    ASSERT_TRUE(app.Start());
    EXPECT_NE(GetClassLongPtrA(dialog, GCLP_HBRBACKGROUND), own);  // the panel's picture
    EXPECT_EQ(app.Close(), 0);
  }
  EXPECT_EQ(GetClassLongPtrA(dialog, GCLP_HBRBACKGROUND), own);
  DestroyWindow(dialog);
}

// A target whose first answer to WM_GETTEXT, once armed, is to ask the
// panel to close, from the same thread the panel is waiting on.
bool gArmed = false;
bool gPanelVisibleAfterClose = false;
HWND gPanelWindow = 0;

LRESULT CALLBACK CloseTrapProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT && gArmed) {
    gArmed = false;
    SendMessageA(gPanelWindow, WM_CLOSE, 0, 0);
    gPanelVisibleAfterClose = IsWindowVisible(gPanelWindow) != FALSE;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(ShutDown, CloseDuringATickFreesNothingTheTickStillUses) {
  TargetOptions o;
  o.className = TestClass("LumipaneCloseTrap", CloseTrapProc);
  HWND target = CreateTarget(o);
  // The first run fills the system's caches and settles what the window
  // system keeps for the new target (under Wine 10, a bitmap it held when
  // the target was new is gone after a panel has run over it).
  UseAndClose(target);
  Counts before = Count();
  {
    InProcessPanel app;
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
    app.Pin(true);
    gPanelWindow = app.panel();
    gPanelVisibleAfterClose = false;
    gArmed = true;
    EXPECT_TRUE(app.WaitForEnd(10000)) << "the panel did not close";
    EXPECT_FALSE(gArmed) << "no tick asked the target";
    EXPECT_TRUE(gPanelVisibleAfterClose) << "shut down inside the tick";
  }
  Counts after = Count();
  EXPECT_EQ(after.gdi, before.gdi);
  EXPECT_EQ(after.user, before.user);
  ExpectNoFreedHandleKept();
  DestroyWindow(target);
}

}  // namespace

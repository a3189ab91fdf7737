// The walks a person takes through the panel, with a person's hand: the
// mouse and keys given through the X server, the answers read from the
// report, the target, the clipboard and the display, as the user sees them.
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>

#include "tests/windows/hand.h"
#include "tests/windows/harness.h"

#include <commctrl.h>

#include "tests/windows/walk_windows.h"

namespace {

double ShareOf(COLORREF colour, RECT rc);

// How long the panel may take to come back over a window that covered it:
// it restacks itself at its next tick, and under an emulated CPU on a busy
// machine its ticks were seen a second and more apart.
const DWORD kRaisedWithinMs = 10000;

class Walks : public PanelTest {
 protected:
  // The pointer moved by hand, and the report showing it there.
  ::testing::AssertionResult WalkTo(POINT pt) const {
    if (!hand::MoveTo(pt)) return ::testing::AssertionFailure() << "the pointer was not moved";
    if (WaitUntil([&] { return ReportShowsCursorAt(app.Report(), pt.x, pt.y); }, 10000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the report did not show the pointer at " << pt.x
                                         << "," << pt.y << "; it shows:\n" << Shown(app.Report());
  }

  // Whether the settled report names window as the target.
  ::testing::AssertionResult Names(HWND window) const {
    std::string report = app.StableReport();
    if (ReportNames(report, window)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the report names another window than "
                                         << ReportedHandle(window) << ":\n" << Shown(report);
  }

  // A click on the panel's free client area, which gives it the keyboard.
  ::testing::AssertionResult TakeTheKeyboard() const {
    if (!hand::Click(app.FreePoint())) return ::testing::AssertionFailure() << "no click";
    if (WaitUntil([&] { return GetForegroundWindow() == app.panel(); }, 3000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the panel did not become the foreground window; it is "
           << Described(GetForegroundWindow()) << ", and the window under the click "
           << Described(WindowFromPoint(app.FreePoint()));
  }

  // Hovers a window of the walk's process, waits for the report to name it,
  // and pins it with F8. A held key counts again at each of the panel's
  // ticks, so it must be let go between the tick that pins and the next;
  // the window's process stops answering meanwhile, which holds the tick
  // that pins in its wait for the window's text and hit test (700 ms),
  // whatever the machine's load. The stop lasts 4.5 s, short of the 5 s
  // after which the system takes the window for hung and stops waiting.
  // A stop of 2.5 s was too short through an emulator on a loaded machine:
  // the key was let go only after it, and the pin came off at a later tick.
  ::testing::AssertionResult PinByHand(const WalkWindows &windows, HWND window, POINT at) const {
    ::testing::AssertionResult walked = WalkTo(at);
    if (!walked) return walked;
    ::testing::AssertionResult named = Names(window);
    if (!named) return named;
    windows.Freeze(4500);
    if (!hand::HoldUntil("F8", [&] { return app.Checked(IDC_HWND_FIXED) == BST_CHECKED; }))
      return ::testing::AssertionFailure() << "F8 did not pin the target";
    std::string report = app.StableReport(400, 8000);  // after the window answers again
    if (app.Checked(IDC_HWND_FIXED) != BST_CHECKED)
      return ::testing::AssertionFailure() << "the pin came off again after F8 was let go";
    if (!ReportNames(report, window))
      return ::testing::AssertionFailure() << "another window was pinned:\n" << Shown(report);
    return ::testing::AssertionSuccess();
  }

  // The share of the window's client area that the display shows in colour.
  double ClientShowing(HWND window, COLORREF colour) const {
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, 0, reinterpret_cast<POINT *>(&client), 2);
    return ShareOf(colour, client);
  }

  // A click on a panel control as a person makes it: the pointer comes to
  // rest on the control, the panel's report shows it there, then the click.
  void ClickControl(int id) const {
    POINT centre = CentreOf(app.Control(id));
    ASSERT_TRUE(WalkTo(centre));
    ASSERT_TRUE(hand::Click(centre));
  }
};

// The share of a rectangle of the display that shows colour.
double ShareOf(COLORREF colour, RECT rc) {
  Picture seen = DisplayArea(rc);
  if (seen.pixels.empty()) return -1;
  return static_cast<double>(std::count(seen.pixels.begin(), seen.pixels.end(), colour)) /
         seen.pixels.size();
}

// Whether each channel of a lies within by of b's.
bool Near(COLORREF a, COLORREF b, int by) {
  return abs(GetRValue(a) - GetRValue(b)) <= by && abs(GetGValue(a) - GetGValue(b)) <= by &&
         abs(GetBValue(a) - GetBValue(b)) <= by;
}

RECT RectOf(HWND window) {
  RECT rc;
  GetWindowRect(window, &rc);
  return rc;
}

POINT TopEdgeOf(const RECT &rc) { return POINT{(rc.left + rc.right) / 2, rc.top + 1}; }

TEST_F(Walks, TheRingFollowsTheCursorAndNeverHidesTheWindowUnderIt) {
  WalkWindows windows;
  ASSERT_TRUE(windows.StartRow());
  ClickControl(IDC_FRAME_BLACK);  // the ring on, nothing pinned
  HWND frame = RingOf(app);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(frame) != FALSE; }));
  struct Stop {
    HWND window;
    POINT at;
  };
  POINT besideControl = ClientPointOnScreen(windows.top[2], 230, 150);
  const Stop stops[] = {{windows.top[0], CentreOf(windows.top[0])},
                        {windows.top[1], CentreOf(windows.top[1])},
                        {windows.control, CentreOf(windows.control)},
                        {windows.top[2], besideControl}};
  for (const Stop &stop : stops) {
    ASSERT_TRUE(WalkTo(stop.at));
    EXPECT_TRUE(Names(stop.window));
    hand::Snapshot(("stop-" + std::to_string(&stop - stops)).c_str());
    // The ring goes round the window at the tick that names it, and at a
    // later tick again should the window have moved or changed its size
    // since (a window manager may still be placing a new window).
    RECT ring, around;
    EXPECT_TRUE(WaitUntil([&] {
      ring = RectOf(frame);
      around = Inflated(RectOf(stop.window), 3);
      return EqualRect(&ring, &around) != FALSE;
    }, 1000))
        << "stop " << &stop - stops << ": the ring lies at " << ring.left << "," << ring.top << ","
        << ring.right << "," << ring.bottom << ", not at " << around.left << "," << around.top << ","
        << around.right << "," << around.bottom;
    EXPECT_EQ(DisplayPixel(TopEdgeOf(ring)), RGB(0, 0, 0)) << "the ring is not shown";
  }
  // Onto the ring itself: now it is the target, and stays where it is.
  RECT ring = RectOf(frame);
  ASSERT_TRUE(WalkTo(TopEdgeOf(ring)));
  EXPECT_TRUE(Names(frame));
  EXPECT_NE(ReportLine(app.StableReport(), 0).find("in: 1/1"), std::string::npos);
  RECT now = RectOf(frame);
  EXPECT_TRUE(EqualRect(&now, &ring));
}

// Whether upper stands before lower in the z-order.
bool Above(HWND upper, HWND lower) {
  for (HWND w = GetTopWindow(0); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == upper) return true;
    if (w == lower) return false;
  }
  return false;
}

// A window manager may keep the ring elsewhere than where the panel puts
// it (under Wine 8's default mode, one around a maximised window, larger
// than the screen, is fitted to the screen): the panel places it once and
// not again at every tick, which would also raise it each time. A top-most
// window of another program's, placed over the ring, stays over it.
TEST_F(Walks, TheRingAroundAMaximisedWindowIsPlacedOnce) {
  if (!UnderWineWindowManager()) GTEST_SKIP() << "the display keeps the ring where the panel puts it";
  WalkWindows windows;
  ASSERT_TRUE(windows.StartRow());
  ClickControl(IDC_FRAME_BLACK);
  HWND frame = RingOf(app), target = windows.top[0], overRing = windows.top[2];
  ShowWindow(target, SW_MAXIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return IsZoomed(target) != FALSE; }));
  RECT rt = RectOf(target);
  ASSERT_TRUE(WalkTo(POINT{rt.left + 60, rt.bottom - 60}));  // clear of the panel
  EXPECT_TRUE(Names(target));
  SetWindowPos(overRing, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(Above(overRing, frame));
  RECT ring = RectOf(frame);
  Pump(1500);  // fifteen ticks, the pointer and the windows still
  EXPECT_TRUE(Above(overRing, frame)) << "the ring was placed again while nothing changed; it "
                                         "lies at " << ring.left << "," << ring.top << ","
                                      << ring.right << "," << ring.bottom;
  hand::Snapshot("ring-around-maximised");
}

TEST_F(Walks, ThePanelStaysOnTopOfANewWindowAndOfAWindowShownOverIt) {
  RECT panel = RectOf(app.panel());
  RECT over = {panel.left + 40, panel.top + 40, panel.left + 340, panel.top + 260};
  RECT seen = {over.left + 10, over.top + 30, over.right - 10, over.bottom - 10};
  WalkWindows cover;
  ASSERT_TRUE(cover.StartCover(over));  // a new window, activated, over the panel
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, seen) == 0; }, kRaisedWithinMs))
      << ShareOf(kCoverColour, seen) * 100 << " % of the panel's part is covered";
  EXPECT_EQ(GetAncestor(WindowFromPoint(CentreOf(cover.top[0])), GA_ROOT), app.panel());

  hand::Snapshot("new-window");
  ShowWindow(cover.top[1], SW_SHOWNORMAL);  // a hidden window shown over the panel
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(cover.top[1]) != FALSE; }));
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, seen) == 0; }, kRaisedWithinMs))
      << ShareOf(kCoverColour, seen) * 100 << " % of the panel's part is covered";
  hand::Snapshot("shown-window");
  // A click on the panel reaches it.
  EXPECT_TRUE(TakeTheKeyboard());
}

// The first visible top-level window in the z-order, but the panel's ring.
HWND FirstShownTopLevel(HWND ring) {
  for (HWND w = GetTopWindow(0); w; w = GetWindow(w, GW_HWNDNEXT))
    if (w != ring && IsWindowVisible(w)) return w;
  return 0;
}

// A top-most window that another program opens over the panel came after
// it, and stays over it: first in the z-order, under the pointer and on the
// screen, through more of the panel's ticks than it keeps placing itself
// after the windows change.
TEST_F(Walks, ATopMostWindowOpenedOverThePanelStaysOverIt) {
  RECT panel = RectOf(app.panel());
  RECT over = {panel.left + 40, panel.top + 40, panel.left + 340, panel.top + 260};
  WalkWindows topMost;
  ASSERT_TRUE(topMost.StartTopMost(over));
  HWND window = topMost.top[0], ring = RingOf(app);
  POINT inside = CentreOf(window);
  int behind = 0;  // the ticks after which the window was not first
  HWND firstThen = 0, underThen = 0;
  for (int tick = 0; tick < 30; ++tick) {  // three seconds of ticks, at the panel's pace
    ASSERT_TRUE(app.Tick());
    Pump(100);
    HWND first = FirstShownTopLevel(ring), under = GetAncestor(WindowFromPoint(inside), GA_ROOT);
    if (first == window && under == window) continue;
    if (behind++ == 0) firstThen = first, underThen = under;
  }
  EXPECT_EQ(behind, 0) << "after " << behind << " of 30 ticks the window was not first; first was "
                       << Described(firstThen) << ", under the pointer " << Described(underThen);
  ASSERT_TRUE(WalkTo(inside));
  EXPECT_TRUE(Names(window));
  // The windows have stayed the same for longer than the panel places
  // itself after a change, so nothing stacks them any more: what the
  // display shows now, it shows after more ticks.
  EXPECT_TRUE(WaitUntil([&] { return ClientShowing(window, kTopMostColour) == 1; }, kRaisedWithinMs))
      << ClientShowing(window, kTopMostColour) * 100 << " % of the window's client area is shown";
  hand::Snapshot("top-most-window");
  for (int tick = 0; tick < 10; ++tick) ASSERT_TRUE(app.Tick());
  EXPECT_EQ(ClientShowing(window, kTopMostColour), 1)
      << "after ten more ticks the panel covers part of the window";
}

// The picture the panel shows, read from the display, is what it put on
// the clipboard, as far as the panel's client area shows it.
void ExpectShownAsOnClipboard(const PanelProcess &app, const ClipboardPicture &clip, int id) {
  POINT origin = ClientPointOnScreen(app.panel(), 0, 0);
  std::string ptdc = ReportLine(app.StableReport(), 1);
  int x = 0, y = 0;
  ASSERT_EQ(sscanf(ptdc.c_str() + ptdc.find("ptdc: ") + 6, "%d,%d", &x, &y), 2) << ptdc;
  RECT client;
  GetClientRect(app.panel(), &client);
  // The picture's part within the client area, on the screen.
  RECT picture = {x, y, x + clip.size.cx, y + clip.size.cy}, inClient;
  ASSERT_TRUE(IntersectRect(&inClient, &picture, &client)) << "button " << id << ": off the client";
  RECT shown = inClient;
  OffsetRect(&shown, origin.x, origin.y);
  const int dx = inClient.left - x, dy = inClient.top - y;  // the part's place in the picture
  // The controls lie over the picture: only the panel's own client counts.
  std::vector<RECT> controls;
  for (HWND c = GetWindow(app.panel(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) controls.push_back(RectOf(c));
  auto underAControl = [&](POINT pt) {
    return std::any_of(controls.begin(), controls.end(), [&](const RECT &rc) { return PtInRect(&rc, pt) != 0; });
  };
  Picture display;
  int differ = 0, compared = 0;
  POINT first = {-1, -1};
  auto compare = [&] {
    display = DisplayArea(shown);
    differ = compared = 0;
    first = {-1, -1};
    for (int row = 0; row < display.size.cy; ++row)
      for (int column = 0; column < display.size.cx; ++column) {
        if (underAControl(POINT{shown.left + column, shown.top + row})) continue;
        ++compared;
        if (display.at(column, row) != clip.at(column + dx, row + dy) && differ++ == 0)
          first = {column + dx, row + dy};
      }
    return !display.pixels.empty() && differ == 0;
  };
  // The panel's painting reaches the display a moment after the clipboard
  // has the picture: in Wine's default mode, when the panel's window
  // surface is next flushed.
  WaitUntil(compare, 3000);
  ASSERT_FALSE(display.pixels.empty());
  EXPECT_GT(compared, 1000) << "button " << id << ": the picture is hidden under the controls";
  EXPECT_EQ(differ, 0) << "button " << id << ": " << differ << " of " << compared
                       << " pixels shown differ from the clipboard's picture, the first at "
                       << first.x << "," << first.y << ": " << std::hex
                       << display.at(first.x - dx, first.y - dy) << " shown, "
                       << clip.at(first.x, first.y) << " captured";
}

TEST_F(Walks, PinWithF8CaptureByEveryButtonAndPanThePicture) {
  WalkWindows windows;
  ASSERT_TRUE(windows.StartRow());
  ASSERT_TRUE(TakeTheKeyboard());
  HWND target = windows.top[0];
  ASSERT_TRUE(PinByHand(windows, target, CentreOf(target)));
  const int buttons[] = {IDC_BITBLT,      IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT,
                         IDC_PRINTWINDOW, IDC_PRINTWINDOW_M,     IDC_ALPHAPRINTWINDOW};
  for (int id : buttons) {
    EmptyTheClipboard();
    ClickControl(id);
    ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }))
        << "button " << id << " put nothing on the clipboard";
    ClipboardPicture clip = app.ReadCapture();
    ASSERT_TRUE(clip.readable) << id;
    ExpectShownAsOnClipboard(app, clip, id);
    hand::Snapshot(("capture-" + std::to_string(id)).c_str());
  }
  // The first capture again, dragged up and to the left by hand.
  ClickControl(IDC_BITBLT);
  std::string before = ReportLine(app.StableReport(), 1);
  int x = 0, y = 0;
  ASSERT_EQ(sscanf(before.c_str() + before.find("ptdc: ") + 6, "%d,%d", &x, &y), 2);
  // Grabbed where the panel shows it: the picture starts right of the
  // controls, near the client area's right edge (at 144 dpi 28 pixels
  // short of it), and a press beyond that edge is not the panel's.
  RECT client;
  GetClientRect(app.panel(), &client);
  POINT grab = ClientPointOnScreen(app.panel(), std::min(x + 40, static_cast<int>((x + client.right) / 2)), y + 40);
  ASSERT_TRUE(hand::Drag(grab, POINT{grab.x - 30, grab.y - 20}));
  std::string after = ReportLine(app.StableReport(), 1);
  EXPECT_NE(after.find("ptdc: " + std::to_string(x - 30) + "," + std::to_string(y - 20)),
            std::string::npos) << after;
  ExpectShownAsOnClipboard(app, app.ReadCapture(), IDC_BITBLT);
  EXPECT_TRUE(app.Checked(IDC_HWND_FIXED) == BST_CHECKED);
  EXPECT_TRUE(Names(target));
}

// Another process's window: what the panel sets is what the window holds.
// Its screen is not checked here: Wine 8 never shows another process's
// layering (its display driver has no surface for the window), and Wine 10
// shows it once that process updates the window, sooner or later.
TEST_F(Walks, LayerAnotherProcesssWindowByTheTrackbarF9AndTheColourKeyBox) {
  WalkWindows windows;
  ASSERT_TRUE(windows.StartRow());
  HWND target = windows.top[0];
  const COLORREF colour = kWalkWindowColours[0];
  ASSERT_TRUE(TakeTheKeyboard());
  ASSERT_TRUE(PinByHand(windows, target, CentreOf(target)));
  ClickControl(IDC_WS_EX_LAYERED);
  ASSERT_TRUE(WaitUntil([&] { return (GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }));
  ClickControl(IDC_SETLAYERED);
  // A click returns once the system has it; the panel applies it after.
  ASSERT_TRUE(WaitUntil([&] { return LayeredAttributes(target).ok; }));
  Attributes a = LayeredAttributes(target);
  EXPECT_EQ(a.flags, static_cast<DWORD>(LWA_ALPHA));
  EXPECT_EQ(a.alpha, 222);
  // A click gives the trackbar the keyboard, the keys move it, and each
  // position is applied at once.
  RECT rb = RectOf(app.Control(IDC_ALPHA));
  ASSERT_TRUE(hand::Click(POINT{rb.left + 6, (rb.top + rb.bottom) / 2}));
  struct Step {
    const char *key;
    LRESULT position;
  };
  for (const Step &step : {Step{"End", 255}, Step{"Home", 0}, Step{"Right", 1}}) {
    ASSERT_TRUE(hand::Tap(step.key));
    EXPECT_TRUE(WaitUntil([&] {
      return SendMessageA(app.Control(IDC_ALPHA), TBM_GETPOS, 0, 0) == step.position &&
             LayeredAttributes(target).alpha == step.position;
    })) << step.key << ": the trackbar at " << SendMessageA(app.Control(IDC_ALPHA), TBM_GETPOS, 0, 0)
        << ", alpha " << int(LayeredAttributes(target).alpha);
  }
  // F9 over the window takes its colour for the key; the colour-key box
  // applies it.
  ASSERT_TRUE(WalkTo(CentreOf(target)));
  POINT keySquare = CentreOf(app.Control(IDC_FRAME_KEY));
  ASSERT_TRUE(hand::HoldUntil("F9", [&] { return ScreenPixel(keySquare) == colour; }));
  ClickControl(IDC_COLORKEY);
  EXPECT_TRUE(WaitUntil([&] { return LayeredAttributes(target).flags == LWA_COLORKEY; }));
  a = LayeredAttributes(target);
  EXPECT_EQ(a.key, colour);
  // UpdateLayeredWindow after SetLayeredWindowAttributes is refused, on
  // Windows as under Wine.
  ClickControl(IDC_UPDATELAYERED);
  EXPECT_EQ(app.ReportedResult(), "0");
  // The style cleared: the window comes back whole.
  ClickControl(IDC_WS_EX_LAYERED);
  EXPECT_EQ(GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  EXPECT_TRUE(WaitUntil([&] { return ClientShowing(target, colour) > 0.99; }, 3000))
      << ClientShowing(target, colour) * 100 << " % of the client shows";
}

// The panel's own window, which every Wine layers on the screen: its
// yellow made the colour key lets the desktop through; UpdateLayeredWindow
// projects its picture; cleared, it comes back whole.
TEST_F(Walks, ThePanelLayersItselfByColourKeyAndByUpdateLayeredWindow) {
  // Pinned as the program pins, the check box set: F8 cannot be let go
  // between two ticks for certain when the panel is the target (the
  // other walks pin by F8).
  POINT free = app.FreePoint();
  ASSERT_TRUE(WalkTo(free));
  ASSERT_TRUE(Names(app.panel()));
  app.Pin(true);
  const COLORREF yellow = RGB(255, 255, 0);  // the background there, and the key at start
  ASSERT_EQ(DisplayPixel(free), yellow);
  ClickControl(IDC_WS_EX_LAYERED);
  ClickControl(IDC_COLORKEY);
  ClickControl(IDC_SETLAYERED);
  EXPECT_EQ(app.ReportedResult(), "1");
  EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(free) != yellow; }, 3000));
  hand::Snapshot("colour-key");
  ClickControl(IDC_WS_EX_LAYERED);  // the style off, then on again: no attributes
  EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(free) == yellow; }, 3000))
      << std::hex << DisplayPixel(free);
  ClickControl(IDC_COLORKEY);
  ClickControl(IDC_WS_EX_LAYERED);
  ClickControl(IDC_UPDATELAYERED);
  EXPECT_EQ(app.ReportedResult(), "1");
  EXPECT_FALSE(LayeredAttributes(app.panel()).ok);  // no attributes: UpdateLayeredWindow's mode
  hand::Snapshot("projected");
  // The projection shows the panel's picture at alpha 222: its background
  // blended with a thirteenth of what is behind.
  Pump(300);
  EXPECT_EQ(Near(DisplayPixel(free), yellow, 34), WineOrWindows(kUpdateLayeredSourceAlpha, false, true))
      << std::hex << DisplayPixel(free);
  // Cleared by a click where the box is, seen or not.
  if (WineDiffers(kUpdateLayeredSourceAlpha) && WineDiffers(kVanishedWindowTakesNoClicks)) {
    ClickControl(IDC_WS_EX_LAYERED);
    EXPECT_NE(GetWindowLongPtrA(app.panel(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    app.Click(IDC_WS_EX_LAYERED);  // the box clicked as the program would, to go on
  } else {
    ClickControl(IDC_WS_EX_LAYERED);
  }
  EXPECT_TRUE(WaitUntil([&] { return (GetWindowLongPtrA(app.panel(), GWL_EXSTYLE) & WS_EX_LAYERED) == 0; }));
  EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(free) == yellow; }, 3000))
      << std::hex << DisplayPixel(free);
}

TEST_F(Walks, HideAndShowAWindowUnderThePanelAndFlipAnotherBit) {
  RECT panel = RectOf(app.panel());
  RECT over = {panel.left - 200, panel.top + 60, panel.left + 160, panel.top + 300};
  WalkWindows cover;
  ASSERT_TRUE(cover.StartCover(over));
  HWND target = cover.top[0];
  POINT outside = {over.left + 100, over.top + 120};  // the part beside the panel
  // Inside its client area, whatever the frame's size at the display's scale.
  RECT client;
  GetClientRect(target, &client);
  MapWindowPoints(target, 0, reinterpret_cast<POINT *>(&client), 2);
  RECT beside = {client.left + 10, client.top + 10, panel.left - 20, client.bottom - 10};
  RECT under = {panel.left + 20, client.top + 10, client.right - 10, client.bottom - 10};
  // A person clicks the panel once it shows over the new window.
  ASSERT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, under) == 0; }, kRaisedWithinMs))
      << "the new window covers the panel";
  ASSERT_TRUE(TakeTheKeyboard());
  ASSERT_TRUE(PinByHand(cover, target, outside));
  EXPECT_GT(ShareOf(kCoverColour, beside), 0.99);
  ClickControl(IDC_WS_VISIBLE);
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, beside) == 0; }, 3000)) << "still shown";
  EXPECT_FALSE(IsWindowVisible(target));
  ClickControl(IDC_WS_VISIBLE);
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, beside) > 0.99; }, 3000)) << "not shown";
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, under) == 0; }, kRaisedWithinMs))
      << "the window shown again covers the panel";
  hand::Snapshot("shown-again");
  // Another bit, set and cleared.
  auto transparent = [&] { return (GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; };
  ClickControl(IDC_WS_EX_TRANSPARENT);
  EXPECT_TRUE(WaitUntil(transparent));
  EXPECT_EQ(app.Checked(IDC_WS_EX_TRANSPARENT), BST_CHECKED);
  ClickControl(IDC_WS_EX_TRANSPARENT);
  EXPECT_TRUE(WaitUntil([&] { return !transparent(); }));
  EXPECT_EQ(app.Checked(IDC_WS_EX_TRANSPARENT), BST_UNCHECKED);
}

// A point of the panel's caption row where the panel's own hit-test gives
// code: the row halfway between the window's top and its client area's.
bool CaptionPoint(HWND panel, LRESULT code, POINT *at) {
  RECT rc = RectOf(panel);
  int y = (rc.top + ClientPointOnScreen(panel, 0, 0).y) / 2;
  for (int x = rc.right - 2; x > rc.left; x -= 2) {
    DWORD_PTR hit = 0;
    SendMessageTimeoutA(panel, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_NORMAL, 2000, &hit);
    if (static_cast<LRESULT>(hit) == code) {
      *at = POINT{x, y};
      return true;
    }
  }
  return false;
}

// A right click on the caption button that the panel's hit-test places at
// code, after the double-click time has passed since the last one, as two
// clicks of a person's are.
::testing::AssertionResult RightClickCaption(HWND panel, LRESULT code) {
  Pump(GetDoubleClickTime() + 100);
  POINT at;
  if (!CaptionPoint(panel, code, &at))
    return ::testing::AssertionFailure() << "no caption button with hit-test code " << code;
  if (!hand::Click(at, 3)) return ::testing::AssertionFailure() << "no right click";
  return ::testing::AssertionSuccess();
}

TEST_F(Walks, RightClicksOnTheCaptionButtonsChangeThePanelsFrame) {
  auto style = [&] { return GetWindowLongPtrA(app.panel(), GWL_STYLE); };
  auto help = [&] { return (GetWindowLongPtrA(app.panel(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0; };
  const LONG_PTR boxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  if (WineDiffers(kCaptionOfTheWindowManager)) {
    // The window manager's menu opens instead, and Escape closes it.
    for (LRESULT button : {HTCLOSE, HTMAXBUTTON}) {
      ASSERT_TRUE(RightClickCaption(app.panel(), button));
      hand::Snapshot(button == HTCLOSE ? "manager-close" : "manager-maximise");
      ASSERT_TRUE(hand::Tap("Escape"));
      Pump(300);
      EXPECT_FALSE(help()) << button;
      EXPECT_EQ(style() & (boxes | WS_THICKFRAME), boxes | WS_THICKFRAME) << button;
    }
    return;
  }
  ASSERT_TRUE(RightClickCaption(app.panel(), HTCLOSE));
  EXPECT_TRUE(WaitUntil(help));
  EXPECT_EQ(style() & boxes, 0);
  POINT at;
  EXPECT_EQ(CaptionPoint(app.panel(), HTHELP, &at), WineOrWindows(kNoHelpButton, false, true));
  EXPECT_FALSE(CaptionPoint(app.panel(), HTMAXBUTTON, &at));
  hand::Snapshot("help-button");
  ASSERT_TRUE(RightClickCaption(app.panel(), HTCLOSE));
  EXPECT_TRUE(WaitUntil([&] { return !help(); }));
  EXPECT_EQ(style() & boxes, boxes);
  ASSERT_TRUE(RightClickCaption(app.panel(), HTMAXBUTTON));
  EXPECT_TRUE(WaitUntil([&] { return (style() & WS_THICKFRAME) == 0; }));
  EXPECT_EQ(style() & boxes, WS_MINIMIZEBOX);
  hand::Snapshot("fixed-frame");
  // Without the resizing frame the close button's two clicks give the
  // panel back its minimise box only.
  ASSERT_TRUE(RightClickCaption(app.panel(), HTCLOSE));
  ASSERT_TRUE(WaitUntil(help));
  ASSERT_TRUE(RightClickCaption(app.panel(), HTCLOSE));
  EXPECT_TRUE(WaitUntil([&] { return !help(); }));
  EXPECT_EQ(style() & boxes, WS_MINIMIZEBOX);
  // The maximise button, greyed, still takes a right click: the frame and
  // the box come back together.
  ASSERT_TRUE(RightClickCaption(app.panel(), HTMAXBUTTON));
  EXPECT_TRUE(WaitUntil([&] { return (style() & WS_THICKFRAME) != 0; }));
  EXPECT_EQ(style() & boxes, boxes);
}

// The panel's system menu is open: its last item, "About...", chosen by the
// keys, shows the About box, and Enter closes it.
void AboutBoxFromTheSystemMenu() {
  ASSERT_TRUE(WaitUntil([] { return FindWindowA("#32768", 0) != 0; })) << "no system menu";
  hand::Snapshot("system-menu");
  ASSERT_TRUE(hand::Tap("Up"));
  ASSERT_TRUE(hand::Tap("Return"));
  HWND about = 0;
  ASSERT_TRUE(WaitUntil([&] { return (about = FindWindowA("#32770", "LUMIPANE")) != 0; }))
      << "no About box";
  std::string texts;
  for (HWND c = GetWindow(about, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) texts += TextOf(c) + "\n";
  EXPECT_NE(texts.find("Win32  API  demonstrator"), std::string::npos) << texts;
  hand::Snapshot("about");
  ASSERT_TRUE(hand::Tap("Return"));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
}

TEST_F(Walks, TheAboutBoxFromTheSystemMenu) {
  ASSERT_TRUE(TakeTheKeyboard());
  POINT icon;
  ASSERT_TRUE(CaptionPoint(app.panel(), HTSYSMENU, &icon));
  ASSERT_TRUE(hand::Click(icon));
  if (!WineDiffers(kCaptionOfTheWindowManager)) {
    AboutBoxFromTheSystemMenu();
    return;
  }
  Pump(500);
  EXPECT_FALSE(FindWindowA("#32768", 0)) << "the panel's system menu opened";
  hand::Snapshot("manager-menu");
  ASSERT_TRUE(hand::Tap("Escape"));
}

TEST_F(Walks, ThePanelMovedByItsCaptionStillFollowsTheCursor) {
  if (WineDiffers(kCaptionOfTheWindowManager))
    GTEST_SKIP() << "the window manager's frame, not the panel's caption, lies there";
  POINT caption;
  ASSERT_TRUE(CaptionPoint(app.panel(), HTCAPTION, &caption));
  RECT before = RectOf(app.panel()), after = before;
  auto followsTheHand = [&](POINT at) {
    RECT now = RectOf(app.panel());
    return now.left - before.left == at.x - caption.x && now.top - before.top == at.y - caption.y;
  };
  ASSERT_TRUE(hand::Drag(caption, POINT{caption.x - 120, caption.y + 80}, followsTheHand));
  hand::Snapshot("moved");
  EXPECT_TRUE(WaitUntil([&] {
    after = RectOf(app.panel());
    return after.left == before.left - 120 && after.top == before.top + 80;
  })) << "the panel lies at " << after.left << "," << after.top << ", before at " << before.left
      << "," << before.top;
  ASSERT_TRUE(WalkTo(app.FreePoint()));
  EXPECT_TRUE(Names(app.panel()));
}

}  // namespace

// The walks a person takes through the panel, with a person's hand: the
// mouse and keys given through the X server, the answers read from the
// report, the target, the clipboard and the display, as the user sees them.
#include <algorithm>

#include "tests/wine/hand.h"
#include "tests/wine/harness.h"
#include "tests/wine/walk_windows.h"

namespace {

class Walks : public PanelTest {
 protected:
  // The pointer moved by hand, and the report showing it there.
  ::testing::AssertionResult WalkTo(POINT pt) const {
    if (!hand::MoveTo(pt)) return ::testing::AssertionFailure() << "the pointer was not moved";
    std::string shown = " pt: " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " ";
    if (WaitUntil([&] { return app.Report().rfind(shown, 0) == 0; }, 10000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the report did not show the pointer at " << pt.x
                                         << "," << pt.y << "; it shows:\n" << app.Report();
  }

  // Whether the settled report names window as the target.
  ::testing::AssertionResult Names(HWND window) const {
    std::string report = app.StableReport();
    if (LineOf(report, 3).rfind(ReportedHandle(window), 0) == 0)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the report names another window than "
                                         << ReportedHandle(window) << ":\n" << report;
  }

  // A click on the panel's free client area, which gives it the keyboard.
  ::testing::AssertionResult TakeTheKeyboard() const {
    if (!hand::Click(app.FreePoint())) return ::testing::AssertionFailure() << "no click";
    if (WaitUntil([&] { return GetForegroundWindow() == app.panel(); }, 3000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the panel did not become the foreground window";
  }

  // Hovers window, waits for the report to name it, and pins it with F8.
  ::testing::AssertionResult PinByHand(HWND window, POINT at) const {
    ::testing::AssertionResult walked = WalkTo(at);
    if (!walked) return walked;
    ::testing::AssertionResult named = Names(window);
    if (!named) return named;
    if (!hand::HoldUntil("F8", [&] { return app.Checked(IDC_HWND_FIXED) == BST_CHECKED; }))
      return ::testing::AssertionFailure() << "F8 did not pin the target";
    if (app.Checked(IDC_HWND_FIXED) != BST_CHECKED)
      return ::testing::AssertionFailure() << "the pin came off again after F8 was let go";
    return ::testing::AssertionSuccess();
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
  HWND frame = FrameOf(app);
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
    RECT ring = RectOf(frame), around = Inflated(RectOf(stop.window), 3);
    EXPECT_TRUE(EqualRect(&ring, &around)) << "the ring lies at " << ring.left << "," << ring.top;
    EXPECT_EQ(DisplayPixel(TopEdgeOf(ring)), RGB(0, 0, 0)) << "the ring is not shown";
  }
  // Onto the ring itself: now it is the target, and stays where it is.
  RECT ring = RectOf(frame);
  ASSERT_TRUE(WalkTo(TopEdgeOf(ring)));
  EXPECT_TRUE(Names(frame));
  EXPECT_NE(LineOf(app.StableReport(), 0).find("in: 1/1"), std::string::npos);
  RECT now = RectOf(frame);
  EXPECT_TRUE(EqualRect(&now, &ring));
}

TEST_F(Walks, ThePanelStaysOnTopOfANewWindowAndOfAWindowShownOverIt) {
  RECT panel = RectOf(app.panel());
  RECT over = {panel.left + 40, panel.top + 40, panel.left + 340, panel.top + 260};
  RECT seen = {over.left + 10, over.top + 30, over.right - 10, over.bottom - 10};
  WalkWindows cover;
  ASSERT_TRUE(cover.StartCover(over));  // a new window, activated, over the panel
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, seen) == 0; }, 3000))
      << ShareOf(kCoverColour, seen) * 100 << " % of the panel's part is covered";
  EXPECT_EQ(GetAncestor(WindowFromPoint(CentreOf(cover.top[0])), GA_ROOT), app.panel());

  hand::Snapshot("new-window");
  ShowWindow(cover.top[1], SW_SHOWNORMAL);  // a hidden window shown over the panel
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(cover.top[1]) != FALSE; }));
  EXPECT_TRUE(WaitUntil([&] { return ShareOf(kCoverColour, seen) == 0; }, 3000))
      << ShareOf(kCoverColour, seen) * 100 << " % of the panel's part is covered";
  hand::Snapshot("shown-window");
  // A click on the panel reaches it.
  EXPECT_TRUE(TakeTheKeyboard());
}

// The picture the panel shows, read from the display, is what it put on
// the clipboard, as far as the panel's client area shows it.
void ExpectShownAsOnClipboard(const PanelProcess &app, const ClipboardPicture &clip, int id) {
  POINT origin = ClientPointOnScreen(app.panel(), 0, 0);
  std::string ptdc = LineOf(app.StableReport(), 1);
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
  Picture display = DisplayArea(shown);
  ASSERT_FALSE(display.pixels.empty());
  // The controls lie over the picture: only the panel's own client counts.
  std::vector<RECT> controls;
  for (HWND c = GetWindow(app.panel(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) controls.push_back(RectOf(c));
  auto underAControl = [&](POINT pt) {
    return std::any_of(controls.begin(), controls.end(), [&](const RECT &rc) { return PtInRect(&rc, pt) != 0; });
  };
  int differ = 0, compared = 0;
  POINT first = {-1, -1};
  for (int row = 0; row < display.size.cy; ++row)
    for (int column = 0; column < display.size.cx; ++column) {
      if (underAControl(POINT{shown.left + column, shown.top + row})) continue;
      ++compared;
      if (display.at(column, row) != clip.at(column + dx, row + dy) && differ++ == 0)
        first = {column + dx, row + dy};
    }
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
  ASSERT_TRUE(PinByHand(target, CentreOf(target)));
  SIZE size = WindowSize(target);
  const int buttons[] = {IDC_BITBLT,      IDC_BITBLT_CAPTUREBLT, IDC_WM_PRINT,
                         IDC_PRINTWINDOW, IDC_PRINTWINDOW_M,     IDC_ALPHAPRINTWINDOW};
  for (int id : buttons) {
    EmptyTheClipboard();
    ClickControl(id);
    ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }))
        << "button " << id << " put nothing on the clipboard";
    ClipboardPicture clip = app.ReadCapture();
    ASSERT_TRUE(clip.readable) << id;
    if (id != IDC_PRINTWINDOW_M) EXPECT_EQ(clip.size.cx, size.cx) << id;
    ExpectShownAsOnClipboard(app, clip, id);
    hand::Snapshot(("capture-" + std::to_string(id)).c_str());
  }
  // The first capture again, dragged up and to the left by hand.
  ClickControl(IDC_BITBLT);
  std::string before = LineOf(app.StableReport(), 1);
  int x = 0, y = 0;
  ASSERT_EQ(sscanf(before.c_str() + before.find("ptdc: ") + 6, "%d,%d", &x, &y), 2);
  POINT grab = ClientPointOnScreen(app.panel(), x + 40, y + 40);
  ASSERT_TRUE(hand::Drag(grab, POINT{grab.x - 30, grab.y - 20}));
  std::string after = LineOf(app.StableReport(), 1);
  EXPECT_NE(after.find("ptdc: " + std::to_string(x - 30) + "," + std::to_string(y - 20)),
            std::string::npos) << after;
  ExpectShownAsOnClipboard(app, app.ReadCapture(), IDC_BITBLT);
  EXPECT_TRUE(app.Checked(IDC_HWND_FIXED) == BST_CHECKED);
  EXPECT_TRUE(Names(target));
}

}  // namespace

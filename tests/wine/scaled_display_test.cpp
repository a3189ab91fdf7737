// The real panel on a scaled display. A process takes its dpi from
// HKCU\Control Panel\Desktop LogPixels when it starts (Wine 8 reads it there,
// falling back to HKLM\System\CurrentControlSet\Hardware Profiles\Current\
// Software\Fonts); each test sets it for the panels it starts and puts it
// back in TearDown, so that a failure midway leaves no other test scaled.
#include "tests/wine/harness.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";
const char kLogPixels[] = "LogPixels";

// A field's numbers in a report line, after its label ("rtdif: [").
std::vector<long> NumbersAfter(const std::string &line, const char *label) {
  std::vector<long> numbers;
  size_t at = line.find(label);
  if (at == std::string::npos) return numbers;
  const char *p = line.c_str() + at + strlen(label);
  for (;;) {
    char *end;
    long n = strtol(p, &end, 10);
    if (end == p) return numbers;
    numbers.push_back(n);
    if (*end != ',') return numbers;
    p = end + 1;
  }
}

struct Layout {
  LONG controlsEnd;  // the right edge of the rightmost control, client x
  POINT picture;     // the report's "ptdc"
};

class ScaledDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD size = sizeof savedDpi_;
    hadLogPixels_ = RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, 0,
                                 &savedDpi_, &size) == ERROR_SUCCESS;
    // Physical coordinates of the panel's windows, as the panel itself
    // sees them, on Windows too (where this program declares no awareness).
    threadAwareness_ = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }

  void TearDown() override {
    if (hadLogPixels_)
      RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &savedDpi_,
                      sizeof savedDpi_);
    else
      RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels);
    if (threadAwareness_) SetThreadDpiAwarenessContext(threadAwareness_);
  }

  static void SetDpi(DWORD dpi) {
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &dpi,
                              sizeof dpi),
              ERROR_SUCCESS);
  }

  // Starts a panel at dpi, measures it and closes it.
  static void MeasureAt(DWORD dpi, Layout &layout) {
    SetDpi(dpi);
    PanelProcess app;
    ASSERT_TRUE(app.Start());
    layout.controlsEnd = 0;
    for (HWND child = GetWindow(app.panel(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      RECT rc;
      GetWindowRect(child, &rc);
      MapWindowPoints(0, app.panel(), reinterpret_cast<POINT *>(&rc), 2);
      if (rc.right > layout.controlsEnd) layout.controlsEnd = rc.right;
    }
    std::string colours = LineOf(app.Report(), 1);
    std::vector<long> picture = NumbersAfter(colours, "ptdc: ");
    ASSERT_EQ(picture.size(), 2u) << colours;
    layout.picture = {picture[0], picture[1]};
    EXPECT_EQ(app.Close(), 0u) << dpi << " dpi";
  }

 private:
  bool hadLogPixels_ = false;
  DWORD savedDpi_ = 0;
  DPI_AWARENESS_CONTEXT threadAwareness_ = 0;
};

// The template's controls grow with the dialog font; the picture starts
// right of them at 144 dpi, and where it always did at 96.
TEST_F(ScaledDisplay, ControlsGrowAndThePictureStartsRightOfThem) {
  Layout at96, at144;
  ASSERT_NO_FATAL_FAILURE(MeasureAt(96, at96));
  ASSERT_NO_FATAL_FAILURE(MeasureAt(144, at144));
  EXPECT_EQ(at96.picture.x, 330);
  EXPECT_EQ(at96.picture.y, 10);
  EXPECT_GT(at144.controlsEnd * 4, at96.controlsEnd * 5)
      << "controls end at " << at96.controlsEnd << " and " << at144.controlsEnd;
  EXPECT_GT(at144.picture.x, at144.controlsEnd) << "the picture starts on the controls";
  EXPECT_GT(at144.picture.y, at96.picture.y);
}

// The manifest asks for Per-Monitor V2: every coordinate the panel reads,
// reports and draws is physical.
TEST_F(ScaledDisplay, PanelRunsPerMonitorAware) {
  SetDpi(144);
  PanelProcess app;
  ASSERT_TRUE(app.Start());
  DPI_AWARENESS_CONTEXT context = GetWindowDpiAwarenessContext(app.panel());
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(context), DPI_AWARENESS_PER_MONITOR_AWARE);
  bool isV2 = AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  if (WineMajorVersion() == 8) {
    NoteWineDifference("the panel's DPI awareness",
                       "Wine 8 makes every process per-monitor aware (version 1) before it "
                       "reads the manifest, unless HKCU\\Control Panel\\Desktop DpiScalingVer "
                       "is set, and knows no Per-Monitor V2 context; the awareness shown is "
                       "Wine's own");
  } else if (WineMajorVersion() == 10) {
    // Wine 10 knows V2 and takes it from the manifest's dpiAwareness list;
    // what it gives the panel's window is checked, so that a Wine that
    // gets V2 right shows here.
    EXPECT_FALSE(isV2) << "this Wine now gives V2: the mark below can go";
    NoteWineDifference("the panel's DPI awareness",
                       "Wine 10's server gives every per-monitor aware top-level window its "
                       "default context, version 1 (create_window): a bare program made V2 "
                       "reads its thread's context as V2 (0x22) and its own new window's as "
                       "V1 (0x12); the awareness itself, per-monitor, is the same");
  } else {
    EXPECT_TRUE(isV2);
  }
  EXPECT_EQ(app.Close(), 0u);
}

// The unaware target's process, started at the display's current scale.
class UnawareTargetProcess {
 public:
  ~UnawareTargetProcess() {
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (process_.hProcess) {
      WaitForSingleObject(process_.hProcess, 5000);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }
  bool Start() {
    std::string path = ThisProgram();
    std::string command = "\"" + path + "\" " + kUnawareTargetSwitch;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(path.c_str(), &command[0], 0, 0, FALSE, 0, 0, 0, &startup, &process_)) return false;
    return WaitUntil([&] { return (window = FindWindowA(0, "LUMIPANE unaware target")) != 0; },
                     10000);
  }
  HWND window = 0;

 private:
  PROCESS_INFORMATION process_ = {};
};

// A window of a DPI-unaware program on a scaled display: the system scales
// it, and the panel, per-monitor aware, reports, rings and captures it in
// physical pixels, the ones this test reads as a per-monitor aware thread:
// the cursor, the rectangle and client edges, the ring and the capture.
TEST_F(ScaledDisplay, UnawareTargetIsSeenInPhysicalPixels) {
  SetDpi(144);
  UnawareTargetProcess target;
  ASSERT_TRUE(target.Start()) << "no unaware target window";
  RECT physical;
  GetWindowRect(target.window, &physical);
  SIZE logical = {kUnawareTargetRect.right - kUnawareTargetRect.left,
                  kUnawareTargetRect.bottom - kUnawareTargetRect.top};
  SIZE size = {physical.right - physical.left, physical.bottom - physical.top};
  bool scaled = WineMajorVersion() != 8;
  if (!scaled) {
    NoteWineDifference("a DPI-unaware window on a scaled display",
                       "Wine 8 scales nothing: an unaware window's physical size is its logical "
                       "size, so here both sides agree trivially");
    EXPECT_EQ(size.cx, logical.cx);
  } else {
    EXPECT_EQ(size.cx, logical.cx * 3 / 2) << "not scaled by 144 dpi";
    EXPECT_EQ(size.cy, logical.cy * 3 / 2) << "not scaled by 144 dpi";
  }

  PanelProcess app;
  ASSERT_TRUE(app.Start());
  POINT pt = ClientPointOnScreen(target.window, 40, 40);
  ASSERT_TRUE(app.PointAt(pt));  // the report's point is physical
  std::string report = app.StableReport();
  EXPECT_NE(LineOf(report, 0).find("in: 1/-1"), std::string::npos) << report;
  POINT client = ClientPointOnScreen(target.window, 0, 0);
  RECT rc;
  GetClientRect(target.window, &rc);
  std::vector<long> expectedEdges = {client.x - physical.left, client.y - physical.top,
                                     client.x + rc.right - physical.right,
                                     client.y + rc.bottom - physical.bottom};
  EXPECT_EQ(NumbersAfter(LineOf(report, 2), "rtdif: ["), expectedEdges) << report;
  // The DC origin is the call's own answer: an unaware window draws at 96
  // dpi into a surface that the system scales, so its DC's origin is in
  // those 96-dpi coordinates.
  std::vector<long> dcOrigin = {client.x, client.y};
  if (scaled) dcOrigin = {MulDiv(client.x, 96, 144), MulDiv(client.y, 96, 144)};
  EXPECT_EQ(NumbersAfter(LineOf(report, 4), "DcOrg: "), dcOrigin) << report;

  app.Pin(true);
  HWND frame = FrameOf(app);
  ASSERT_TRUE(frame);
  RECT ring;
  GetWindowRect(frame, &ring);
  RECT expectedRing = Inflated(physical, 3);
  EXPECT_TRUE(EqualRect(&ring, &expectedRing))
      << ring.left << "," << ring.top << "," << ring.right << "," << ring.bottom;

  app.Click(IDC_BITBLT);
  ClipboardPicture picture = app.ReadCapture();
  EXPECT_EQ(picture.size.cx, size.cx);
  EXPECT_EQ(picture.size.cy, size.cy);
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace

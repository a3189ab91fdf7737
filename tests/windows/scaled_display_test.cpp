// The real panel on a scaled display. A process takes its dpi from
// HKCU\Control Panel\Desktop LogPixels when it starts (Wine 8 reads it there,
// falling back to HKLM\System\CurrentControlSet\Hardware Profiles\Current\
// Software\Fonts); each test sets it for the panels it starts and puts it
// back in TearDown, so that a failure midway leaves no other test scaled.
#include "tests/windows/harness.h"

#include <stdio.h>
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

// The dpi that the processes started from now on take. Under Wine it is
// set for them; on Windows the display's scale holds for the whole session
// (the registry's value is read at sign-in), so a test run at another scale
// is skipped, and its caller returns when IsSkipped().
void SetDpi(DWORD dpi) {
  if (!RunningOnWine()) {
    HDC screen = GetDC(0);
    DWORD displays = static_cast<DWORD>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(0, screen);
    if (displays != dpi)
      GTEST_SKIP() << "needs the display at " << dpi * 100 / 96 << " % (" << dpi
                   << " dpi), the scale Windows sets at sign-in; this one is at " << displays * 100 / 96
                   << " %";
    return;
  }
  ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &dpi, sizeof dpi),
            ERROR_SUCCESS);
}

struct Layout {
  LONG controlsEnd;  // the right edge of the rightmost control, client x
  POINT picture;     // the report's "ptdc"
};

class ScaledDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Dpi().setThreadContext)
      GTEST_SKIP() << "needs Windows 10 1607's per-thread DPI calls";
    DWORD size = sizeof savedDpi_;
    hadLogPixels_ = RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, 0,
                                 &savedDpi_, &size) == ERROR_SUCCESS;
    // Physical coordinates of the panel's windows, as the panel itself
    // sees them, on this thread whatever the process's awareness.
    threadAwareness_ = Dpi().setThreadContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }

  void TearDown() override {
    if (!RunningOnWine() || !Dpi().setThreadContext) return;  // the user's setting was never touched
    if (hadLogPixels_)
      RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &savedDpi_,
                      sizeof savedDpi_);
    else
      RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels);
    if (threadAwareness_) Dpi().setThreadContext(threadAwareness_);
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
    std::string colours = ReportLine(app.Report(), 1);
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
// right of them at either scale, lower at 144 dpi.
TEST_F(ScaledDisplay, ControlsGrowAndThePictureStartsRightOfThem) {
  Layout at96, at144;
  if (!RunningOnWine())
    GTEST_SKIP() << "measures the panel at two scales in one run, where Windows sets one for the "
                    "whole session at sign-in";
  ASSERT_NO_FATAL_FAILURE(MeasureAt(96, at96));
  ASSERT_NO_FATAL_FAILURE(MeasureAt(144, at144));
  EXPECT_GT(at96.picture.x, at96.controlsEnd) << "the picture starts on the controls";
  EXPECT_EQ(at96.picture.y, 10);
  EXPECT_GT(at144.controlsEnd * 4, at96.controlsEnd * 5)
      << "controls end at " << at96.controlsEnd << " and " << at144.controlsEnd;
  EXPECT_GT(at144.picture.x, at144.controlsEnd) << "the picture starts on the controls";
  EXPECT_GT(at144.picture.y, at96.picture.y);
}

// The panel moved to a monitor of another scale, started at 96 and at 144
// dpi, with all of the system's DPI calls and with only Windows 8.1's: the
// in-process suite ScaleChangeInProcess, in a process of its own at each,
// its output shown here. It must not write into the download's results.
TEST_F(ScaledDisplay, PanelIsLaidOutAnewForAMonitorOfAnotherScale) {
  HDC screen = GetDC(0);
  DWORD displays = static_cast<DWORD>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(0, screen);
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  for (DWORD dpi : {DWORD{96}, DWORD{144}}) {
    if (!RunningOnWine() && dpi != displays) continue;  // Windows' scale holds for the session
    ASSERT_NO_FATAL_FAILURE(SetDpi(dpi));
    for (const char *dpiCalls : {"", "--dpi-calls=8.1"}) {
      SCOPED_TRACE(std::to_string(dpi) + " dpi, \"" + dpiCalls + "\"");
      char results[32768];
      DWORD kept = GetEnvironmentVariableA("LUMIPANE_RESULTS", results, sizeof results);
      SetEnvironmentVariableA("LUMIPANE_RESULTS", 0);
      ChildProcess suite;
      ::testing::AssertionResult started = suite.Start(
          0, "\"" + BesideThisProgram("in_process_tests.exe") + "\" --gtest_filter=ScaleChangeInProcess.* " + dpiCalls,
          output);
      if (kept && kept < sizeof results) SetEnvironmentVariableA("LUMIPANE_RESULTS", results);
      ASSERT_TRUE(started);
      EXPECT_EQ(suite.WaitForExit(180000), 0u);
    }
  }
}

// The manifest asks for Per-Monitor V2: every coordinate the panel reads,
// reports and draws is physical.
TEST_F(ScaledDisplay, PanelRunsPerMonitorAware) {
  if (RunningOnWine()) SetDpi(144);  // on Windows, at the display's own scale
  PanelProcess app;
  ASSERT_TRUE(app.Start());
  DPI_AWARENESS_CONTEXT context = Dpi().windowContext(app.panel());
  EXPECT_EQ(Dpi().awarenessOf(context), DPI_AWARENESS_PER_MONITOR_AWARE);
  bool isV2 = Dpi().sameContexts(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  EXPECT_EQ(isV2, WineOrWindows(kPanelDpiAwarenessV1, false, true));
  EXPECT_EQ(app.Close(), 0u);
}

// The unaware target's process, started at the display's current scale,
// and ended with the test whether or not its window appeared.
class UnawareTargetProcess {
 public:
  ~UnawareTargetProcess() { process_.End(window, 5000); }
  ::testing::AssertionResult Start() {
    ::testing::AssertionResult started =
        process_.Start(0, "\"" + ThisProgram() + "\" " + kUnawareTargetSwitch);
    if (!started) return started;
    if (WaitUntil([&] { return (window = FindWindowA(0, "LUMIPANE unaware target")) != 0; },
                  10000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no window \"LUMIPANE unaware target\" within 10 s";
  }
  HWND window = 0;

 private:
  ChildProcess process_;
};

// A window of a DPI-unaware program on a scaled display: the system scales
// it, and the panel, per-monitor aware, reports and rings it in physical
// pixels, the ones this test reads as a per-monitor aware thread: the
// cursor, the rectangle and client edges, and the ring.
TEST_F(ScaledDisplay, UnawareTargetIsSeenInPhysicalPixels) {
  SetDpi(144);
  if (IsSkipped()) return;
  UnawareTargetProcess target;
  ASSERT_TRUE(target.Start());
  RECT physical;
  GetWindowRect(target.window, &physical);
  SIZE logical = {kUnawareTargetRect.right - kUnawareTargetRect.left,
                  kUnawareTargetRect.bottom - kUnawareTargetRect.top};
  SIZE size = {physical.right - physical.left, physical.bottom - physical.top};
  bool scaled = !WineDiffers(kUnawareWindowDrawnUnscaled);
  if (!scaled) {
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
  EXPECT_NE(ReportLine(report, 0).find("in: 1/-1"), std::string::npos) << Shown(report);
  POINT client = ClientPointOnScreen(target.window, 0, 0);
  RECT rc;
  GetClientRect(target.window, &rc);
  std::vector<long> expectedEdges = {client.x - physical.left, client.y - physical.top,
                                     client.x + rc.right - physical.right,
                                     client.y + rc.bottom - physical.bottom};
  EXPECT_EQ(NumbersAfter(ReportLine(report, 2), "rtdif: ["), expectedEdges) << Shown(report);
  // The DC origin is the call's own answer: an unaware window draws at 96
  // dpi into a surface that the system scales, so its DC's origin is in
  // those 96-dpi coordinates.
  std::vector<long> dcOrigin = {client.x, client.y};
  if (scaled) dcOrigin = {MulDiv(client.x, 96, 144), MulDiv(client.y, 96, 144)};
  EXPECT_EQ(NumbersAfter(ReportLine(report, 4), "DcOrg: "), dcOrigin) << Shown(report);

  app.Pin(true);
  HWND frame = RingOf(app);
  ASSERT_TRUE(frame);
  RECT ring;
  GetWindowRect(frame, &ring);
  RECT expectedRing = Inflated(physical, 3);
  EXPECT_TRUE(EqualRect(&ring, &expectedRing))
      << ring.left << "," << ring.top << "," << ring.right << "," << ring.bottom;
  EXPECT_EQ(app.Close(), 0u);
}

// The unaware target as one side sees it: the panel in physical pixels, or
// the target's own thread in its own DPI space, where its DCs are addressed.
struct Sight {
  RECT window;      // the window rectangle
  POINT client;     // where the client's top-left corner lies in it
  SIZE clientSize;
};

Sight SeenIn(HWND window, DPI_AWARENESS_CONTEXT context) {
  DPI_AWARENESS_CONTEXT previous = Dpi().setThreadContext(context);
  Sight sight;
  GetWindowRect(window, &sight.window);
  sight.client = ClientOffset(window);
  RECT rc;
  GetClientRect(window, &rc);
  sight.clientSize = {rc.right, rc.bottom};
  Dpi().setThreadContext(previous);
  return sight;
}

Sight Physical(HWND window) { return SeenIn(window, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE); }
Sight Own(HWND window) { return SeenIn(window, Dpi().windowContext(window)); }

SIZE SizeOf(const RECT &rc) { return SIZE{rc.right - rc.left, rc.bottom - rc.top}; }

// A point of the client given in fractions of its size, in the sight's
// window coordinates.
POINT AtFraction(const Sight &sight, double fx, double fy) {
  return POINT{sight.client.x + static_cast<LONG>(fx * sight.clientSize.cx),
               sight.client.y + static_cast<LONG>(fy * sight.clientSize.cy)};
}

// The colour of the pattern at a point of the window, as the sight lays it.
COLORREF PatternAt(const Sight &sight, POINT inWindow) {
  return QuarterColour(POINT{inWindow.x - sight.client.x, inWindow.y - sight.client.y},
                       sight.clientSize);
}

// Where Wine addresses an unaware window's DC in physical pixels (the
// table's entry), a point of the DC's own space reads the physical pixel at
// the same offset from the window's corner.
COLORREF PhysicalReadOfOwnPoint(const Sight &physical, POINT own) { return PatternAt(physical, own); }

// The own pixel under the centre of physical pixel offset (not negative) of
// a window own pixels wide of its own and physical on the screen.
LONG OwnPixelUnder(LONG offset, LONG own, LONG physical) {
  LONGLONG centreTimesTwo = 2 * static_cast<LONGLONG>(offset) + 1;
  return static_cast<LONG>(centreTimesTwo * own / (2 * static_cast<LONGLONG>(physical)));
}

// The report's third colour: the pixel read through the target's window DC.
COLORREF TargetDcColour(const std::string &report) {
  std::string line = ReportLine(report, 1);
  unsigned long screen = 0, blt = 0, dc = 0;
  if (sscanf(line.c_str(), " rgb: %8lX%*c%8lX%*c%8lX", &screen, &blt, &dc) != 3) return CLR_INVALID;
  return static_cast<COLORREF>(dc);
}

// The DPI calls a panel is told to use: all of this system's; only those
// of Windows 8.1, which has no per-thread DPI contexts; only those of Vista
// to 8, which have no per-monitor ones either.
const char *const kDpiCalls[] = {"", "--dpi-calls=8.1", "--dpi-calls=vista"};

// The calls to try: each where the system scales the unaware window, as
// Windows does; where Wine draws it unscaled there is nothing to map, and
// Wine 8's PhysicalToLogicalPointForPerMonitorDPI scales a point by the
// monitor's dpi all the same, so only all of the system's calls are tried.
std::vector<const char *> DpiCallsToTry(size_t count = 3) {
  size_t tried = WineOrWindows(kUnawareWindowDrawnUnscaled, size_t{1}, count);
  return std::vector<const char *>(kDpiCalls, kDpiCalls + tried);
}

bool VistasCalls(const char *dpiCalls) { return strcmp(dpiCalls, "--dpi-calls=vista") == 0; }

// The unaware target, started at 144 dpi, and the target as each side
// sees it.
struct UnawareScene {
  UnawareTargetProcess target;
  Sight physical, own;
  // The own space a panel told to use dpiCalls maps the target into: the
  // target's own, but under Wine with Vista's calls, whose
  // PhysicalToLogicalPoint maps nothing, the physical one.
  const Sight &OwnAsMapped(const char *dpiCalls) const {
    if (!VistasCalls(dpiCalls)) return own;
    return WineOrWindows<const Sight &>(kPhysicalToLogicalPointMapsNothing, physical, own);
  }
};

void StartUnawareScene(UnawareScene &scene) {
  ASSERT_NO_FATAL_FAILURE(SetDpi(144));
  if (::testing::Test::IsSkipped()) return;
  ASSERT_TRUE(scene.target.Start());
  scene.physical = Physical(scene.target.window);
  scene.own = Own(scene.target.window);
}

// Pointed at in each quarter and near the bottom-right corner, the panel
// reads its pixel through the target's own window DC at the cursor's point
// in that DC's space: the colour under the cursor. RectVisible is asked of
// the whole window in the same space. With every system's calls but
// Vista's, whose mapping Wine leaves out (the captures and hit tests below
// take that path).
TEST_F(ScaledDisplay, UnawareTargetsOwnDcIsReadAtTheCursor) {
  UnawareScene scene;
  ASSERT_NO_FATAL_FAILURE(StartUnawareScene(scene));
  if (IsSkipped()) return;
  const Sight &physical = scene.physical, &own = scene.own;
  SIZE sizePhysical = SizeOf(physical.window), sizeOwn = SizeOf(own.window);
  bool physicalReads = WineDiffers(kUnawareDcInPhysicalPixels);
  for (const char *dpiCalls : DpiCallsToTry(2)) {
    SCOPED_TRACE(std::string("panel started with \"") + dpiCalls + "\"");
    PanelProcess app;
    ASSERT_TRUE(app.Start(dpiCalls));
    int readElsewhere = 0;  // points where such a read differs from the colour under the cursor
    const struct {
      double fx, fy;
    } points[] = {{0.25, 0.3}, {0.6, 0.3}, {0.3, 0.62}, {0.62, 0.62}, {0.85, 0.85}, {0.96, 0.95}};
    for (const auto &p : points) {
      POINT inWindow = AtFraction(physical, p.fx, p.fy);
      POINT pt = {physical.window.left + inWindow.x, physical.window.top + inWindow.y};
      ASSERT_TRUE(app.PointAt(pt));
      std::string report = app.StableReport();
      COLORREF underCursor = PatternAt(physical, inWindow);
      COLORREF expected = underCursor;
      if (physicalReads) {
        POINT ownPoint = {OwnPixelUnder(inWindow.x, sizeOwn.cx, sizePhysical.cx),
                          OwnPixelUnder(inWindow.y, sizeOwn.cy, sizePhysical.cy)};
        expected = PhysicalReadOfOwnPoint(physical, ownPoint);
        readElsewhere += expected != underCursor;
      }
      EXPECT_EQ(TargetDcColour(report), expected) << p.fx << "," << p.fy << "\n" << Shown(report);
      EXPECT_NE(ReportLine(report, 4).find("RtVis: 1"), std::string::npos) << Shown(report);
    }
    if (physicalReads) EXPECT_GT(readElsewhere, 0) << "no point tells the two ways of reading apart";
    EXPECT_EQ(app.Close(), 0u);
  }
}

// The points a capture of the unaware target is read at, in fractions of
// its client.
const struct {
  double fx, fy;
} kCaptureSamples[] = {{0.2, 0.25}, {0.8, 0.25}, {0.2, 0.8}, {0.8, 0.8}, {0.6, 0.6}, {0.95, 0.94}};
const int kCaptureSampleCount = sizeof kCaptureSamples / sizeof kCaptureSamples[0];

// A capture by method, read back from the clipboard.
ClipboardPicture CapturedBy(PanelProcess &app, int method) {
  PutTextOnClipboard("before");
  app.Click(method);
  return app.ReadCapture();
}

// How many of the samples of a picture taken by method show the target's
// quarters where they belong, as the system reads them, the client laid
// out in the picture as laidOut says; samples that fall outside the picture
// are not counted. Where Wine reads the DC in physical pixels, at least one
// sample must tell its way of reading from the own pixel's.
int SamplesAlike(const ClipboardPicture &picture, int method, const UnawareScene &scene,
                 const Sight &laidOut, std::string &unlike) {
  // WM_PRINT's client stays black on every system (another process's
  // window cannot draw into the panel's DC); PrintWindow's on Wine.
  bool printed = method == IDC_PRINTWINDOW || method == IDC_PRINTWINDOW_M || method == IDC_WM_PRINT;
  bool blank = method == IDC_WM_PRINT || (printed && WineDiffers(kPrintAcrossProcesses));
  bool physicalReads = !printed && WineDiffers(kUnawareDcInPhysicalPixels);
  int alike = 0, readElsewhere = 0;
  for (const auto &s : kCaptureSamples) {
    POINT at = AtFraction(laidOut, s.fx, s.fy);
    if (picture.at(at.x, at.y) == CLR_INVALID) continue;
    COLORREF expected = PatternAt(laidOut, at);
    if (physicalReads) {
      COLORREF read = PhysicalReadOfOwnPoint(scene.physical, at);
      readElsewhere += read != expected;
      expected = read;
    }
    if (blank) expected = RGB(0, 0, 0);
    if (picture.at(at.x, at.y) == expected)
      ++alike;
    else
      unlike += " " + std::to_string(at.x) + "," + std::to_string(at.y);
  }
  if (physicalReads) EXPECT_GT(readElsewhere, 0) << "no sample tells the two ways of reading apart";
  return alike;
}

// AlphaPrintWindow's copy of the scene's target, seen in own: the whole
// window at its own size. Under a window manager Wine's copy depends on how
// the race with the manager went (the table's entry): its size is one of
// three, and what it shows varies from run to run, so only its size is held.
void ExpectAlphaPrintWindowCopy(const ClipboardPicture &picture, const UnawareScene &scene,
                                const Sight &own, bool contentChecked) {
  SIZE sizeOwn = SizeOf(own.window);
  if (WineDiffers(kLayeringReframedByTheWindowManager)) {
    // Copied while the manager takes the window's frame away and gives
    // it back: the window is left its size, or that size less or more
    // its frame, whichever way the race went.
    SIZE frame = {sizeOwn.cx - own.clientSize.cx, sizeOwn.cy - own.clientSize.cy};
    bool reframedSize = false;
    for (int by = -1; by <= 1; ++by)
      reframedSize |= picture.size.cx == sizeOwn.cx + by * frame.cx &&
                      picture.size.cy == sizeOwn.cy + by * frame.cy;
    EXPECT_TRUE(reframedSize) << picture.size.cx << "x" << picture.size.cy;
    return;
  }
  EXPECT_EQ(picture.size.cx, sizeOwn.cx);
  EXPECT_EQ(picture.size.cy, sizeOwn.cy);
  if (!contentChecked) return;
  std::string unlike;
  EXPECT_EQ(SamplesAlike(picture, IDC_ALPHAPRINTWINDOW, scene, own, unlike), kCaptureSampleCount)
      << "unlike at" << unlike;
}

// Every capture of an unaware window holds the whole window at its own
// resolution: the size of its DC, the four quarters where they belong.
// The layered projection leaves the window at its size. With each system's
// calls; where Wine leaves Vista's mapping out, the captures are of the
// physical size, and their content is what Wine's DC, addressed in
// physical pixels within its own size, gives (not checked). AlphaPrintWindow
// comes last: under a window manager Wine can leave the window another size
// after it (the table's entry), which the other checks would then meet.
TEST_F(ScaledDisplay, UnawareTargetIsCapturedWholeAtItsOwnSize) {
  for (const char *dpiCalls : DpiCallsToTry()) {
    SCOPED_TRACE(std::string("panel started with \"") + dpiCalls + "\"");
    UnawareScene scene;
    ASSERT_NO_FATAL_FAILURE(StartUnawareScene(scene));
    if (IsSkipped()) return;
    const Sight &physical = scene.physical, &own = scene.OwnAsMapped(dpiCalls);
    bool contentChecked = &own == &scene.own;
    HWND target = scene.target.window;
    SIZE sizeOwn = SizeOf(own.window);
    PanelProcess app;
    ASSERT_TRUE(app.Start(dpiCalls));
    ASSERT_TRUE(app.PointAt(CentreOf(target)));
    app.Pin(true);
    for (int method : {IDC_BITBLT, IDC_BITBLT_CAPTUREBLT, IDC_PRINTWINDOW, IDC_PRINTWINDOW_M, IDC_WM_PRINT}) {
      ClipboardPicture picture = CapturedBy(app, method);
      ASSERT_TRUE(picture.present) << method;
      EXPECT_EQ(picture.size.cx, sizeOwn.cx) << method;
      EXPECT_EQ(picture.size.cy, sizeOwn.cy) << method;
      if (!contentChecked) continue;
      std::string unlike;
      EXPECT_EQ(SamplesAlike(picture, method, scene, own, unlike), kCaptureSampleCount)
          << method << ", unlike at" << unlike;
    }
    app.Click(IDC_UPDATELAYERED);
    SIZE after = SizeOf(Physical(target).window);
    EXPECT_EQ(after.cx, SizeOf(physical.window).cx);
    EXPECT_EQ(after.cy, SizeOf(physical.window).cy);
    ClipboardPicture picture = CapturedBy(app, IDC_ALPHAPRINTWINDOW);
    ASSERT_TRUE(picture.present);
    ExpectAlphaPrintWindowCopy(picture, scene, own, contentChecked);
    EXPECT_EQ(app.Close(), 0u);
  }
}

// The hit-test name the report gives for the target's own answer: after
// the " /", or the default one where the two agree.
std::string TargetsHitTest(const std::string &report) {
  std::string line = ReportLine(report, 0);
  size_t slash = line.find(" /");
  if (slash == std::string::npos) return "";
  size_t end = line.find_first_of(" \r\n", slash + 2);
  std::string own = line.substr(slash + 2, end == std::string::npos ? end : end - slash - 2);
  if (!own.empty()) return own;
  size_t start = line.rfind(' ', slash - 1);
  return line.substr(start + 1, slash - start - 1);
}

// The target answers WM_NCHITTEST at the cursor in its own space, where it
// tests its own rectangle: its client near the bottom-right corner and its
// caption, which lie outside that rectangle in physical coordinates. Its
// window region, set in its own space, is tested there too: a point of the
// region's left half lies in it, as the report says, and the descent keeps
// the window. With each system's calls; where Wine leaves Vista's mapping
// out, the target is asked at the physical point, outside its rectangle.
TEST_F(ScaledDisplay, UnawareTargetsHitTestAndRegionAreAskedInItsOwnSpace) {
  bool scaled = !WineDiffers(kUnawareWindowDrawnUnscaled);
  for (const char *dpiCalls : DpiCallsToTry()) {
    SCOPED_TRACE(std::string("panel started with \"") + dpiCalls + "\"");
    UnawareScene scene;
    ASSERT_NO_FATAL_FAILURE(StartUnawareScene(scene));
    if (IsSkipped()) return;
    bool mapped = &scene.OwnAsMapped(dpiCalls) == &scene.own || !scaled;
    const Sight &physical = scene.physical;
    HWND target = scene.target.window;
    RECT rcWindow = physical.window;
    POINT client = {rcWindow.left + physical.client.x, rcWindow.top + physical.client.y};
    PanelProcess app;
    ASSERT_TRUE(app.Start(dpiCalls));
    ASSERT_TRUE(app.PointAt(POINT{client.x + physical.clientSize.cx * 9 / 10,
                                  client.y + physical.clientSize.cy * 9 / 10}));
    std::string report = app.StableReport();
    EXPECT_EQ(TargetsHitTest(report), mapped ? "HTCLIENT" : "HTNOWHERE") << Shown(report);
    ASSERT_TRUE(app.PointAt(POINT{(rcWindow.left + rcWindow.right) / 2, (rcWindow.top + client.y) / 2}));
    report = app.StableReport();
    EXPECT_EQ(TargetsHitTest(report), mapped ? "HTCAPTION" : "HTNOWHERE") << Shown(report);
    // The left half of the window, in its own coordinates, as its region;
    // a point at two fifths of the width lies in it.
    PostMessageA(target, kUnawareTargetHalfRegionMessage, 0, 0);
    ASSERT_TRUE(WaitUntil([&] {
      HRGN region = CreateRectRgn(0, 0, 0, 0);
      bool set = GetWindowRgn(target, region) != ERROR;
      DeleteObject(region);
      return set;
    }));
    ASSERT_TRUE(app.PointAt(POINT{rcWindow.left + (rcWindow.right - rcWindow.left) * 2 / 5, client.y + 20}));
    report = app.StableReport();
    bool named = ReportLine(report, 3).rfind(ReportedHandle(target), 0) == 0;
    EXPECT_EQ(named, mapped) << Shown(report);
    if (named) EXPECT_NE(ReportLine(report, 0).find("in: 1/1"), std::string::npos) << Shown(report);
    EXPECT_EQ(app.Close(), 0u);
  }
}

}  // namespace

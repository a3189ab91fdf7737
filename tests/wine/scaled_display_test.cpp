// The real panel on a scaled display. A process takes its dpi from
// HKCU\Control Panel\Desktop LogPixels when it starts (Wine 8 reads it there,
// falling back to HKLM\System\CurrentControlSet\Hardware Profiles\Current\
// Software\Fonts); each test sets it for the panels it starts and puts it
// back in TearDown, so that a failure midway leaves no other test scaled.
#include "tests/wine/harness.h"

#include <stdio.h>

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";
const char kLogPixels[] = "LogPixels";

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
    size_t at = colours.find("ptdc: ");
    ASSERT_NE(at, std::string::npos) << colours;
    long x = 0, y = 0;
    ASSERT_EQ(sscanf(colours.c_str() + at, "ptdc: %ld,%ld", &x, &y), 2) << colours;
    layout.picture = {x, y};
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
  if (!RunningOnWine()) {
    EXPECT_TRUE(isV2);
  } else if (WineMajorVersion() < 10) {
    NoteWineDifference("the panel's DPI awareness",
                       "Wine 8 makes every process per-monitor aware (version 1) before it "
                       "reads the manifest, unless HKCU\\Control Panel\\Desktop DpiScalingVer "
                       "is set, and knows no Per-Monitor V2 context; the awareness shown is "
                       "Wine's own");
  } else {
    // Wine 10 knows V2 and reads the manifest's dpiAwareness list; what it
    // gives the panel's window is checked, so that a Wine that gets V2
    // right shows here.
    EXPECT_FALSE(isV2) << "this Wine now gives V2: the mark below can go";
    NoteWineDifference("the panel's DPI awareness",
                       "Wine 10 gives the panel's window the per-monitor context of version 1 "
                       "(0x12) where Windows gives Per-Monitor V2; the awareness itself, "
                       "per-monitor, is the same");
  }
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace

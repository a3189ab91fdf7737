// Every place where a Wine these tests run on was measured to differ from
// Windows, in one table (wine_difference_table.cpp): what differs, why, and on
// which Wine versions. A test asks WineOrWindows() or WineDiffers() where it
// checks such a value, then asserts the value that Wine was measured to give,
// or else Windows' value. So a mark never hides a check: where a Wine starts to
// agree with Windows, the test fails there and says that the mark can go.
//
// With LUMIPANE_WINDOWS_VALUES=1 in the environment no entry holds, and the
// tests assert Windows' values everywhere: under Wine such a run fails
// exactly at the table's entries.
#pragma once

enum WineDifference {
  kDefaultHitTestAcrossProcesses,
  kPrintAcrossProcesses,
  kUpdateLayeredAcrossProcesses,
  kPrintedWithoutFrame,
  kPrintedWithoutChildren,
  kChildDcAcrossProcesses,
  kWindowSystemGdiObjects,
  kRingLeftEdgeCut,
  kUpdateLayeredSourceAlpha,
  kNoHelpButton,
  kCaptionOfTheWindowManager,
  kVanishedWindowTakesNoClicks,
  kPanelDpiAwarenessV1,
  kUnawareWindowDrawnUnscaled,
  kUnawareDcInPhysicalPixels,
  kPhysicalToLogicalPointMapsNothing,
  kNoInvisibleResizeBorders,
  kNoMaximiseWithoutTheBox,
  kDwmCloaksNothing,
  kLayeringReframedByTheWindowManager,
  kNoDialogDpiChangeBehavior,
  kWineDifferenceCount
};

struct WineDifferenceEntry {
  WineDifference id;
  const char *name;  // the id without its k: how the tests' report names it
  const char *what;
  const char *why;
  int versions[2];     // the Wine major versions it was measured on; 0: none
  bool windowManaged;  // only in Wine's default mode, under a window manager
};
extern const WineDifferenceEntry kWineDifferences[kWineDifferenceCount];

// The first position in a table whose entry's id is not that position, or
// count where every entry stands at its own: the tests'
// results and the download's report name an entry by its position, so a row
// out of order would be given to another difference. The table is held to
// it at compile time (wine_difference_table.cpp).
constexpr int FirstEntryOutOfPlace(const WineDifferenceEntry *table, int count) {
  int position = 0;
  while (position < count && table[position].id == position) ++position;
  return position;
}

// Whether the entry holds on the running system: a Wine of one of the
// versions it was measured on, and for the entries of Wine's default mode,
// that mode (LUMIPANE_WINE_MODE=wm, which the lanes set). When it does, the
// mark is printed with the caller's file and line, once per test at each
// place, and a failure later in the test names the mark and those places.
// For a place that only picks the value a check expects, WineOrWindows().
bool WineDiffers(WineDifference difference, const char *file = __builtin_FILE(),
                 int line = __builtin_LINE());

// Wine's value where the entry holds, Windows' value elsewhere; the mark
// names the caller's line, as WineDiffers() does.
template <class T>
T WineOrWindows(WineDifference difference, T winesValue, T windowsValue,
                const char *file = __builtin_FILE(), int line = __builtin_LINE()) {
  return WineDiffers(difference, file, line) ? winesValue : windowsValue;
}

// Wine's default mode, each window framed by a window manager: as the lanes
// name it (LUMIPANE_WINE_MODE=wm), or, where nothing names it, as the
// session is: not in Wine's virtual desktop, however that was set (the
// prefix's registry, or "wine explorer /desktop=..."). False on Windows.
bool UnderWineWindowManager();

// Makes a failed check in a test that used a mark say which mark, so that a
// Wine that now agrees with Windows is seen as such; main() installs it.
void ReportMarksOnFailure();

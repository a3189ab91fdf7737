#include "tests/windows/wine_differences.h"

#include <gtest/gtest.h>

namespace {

WineDifferenceEntry Row(WineDifference id) { return {id, "", "", "", {0, 0}, false}; }

// The check the differences table is held to at compile time: a row it let
// pass out of order would give its mark to another difference.
TEST(WineDifferenceTable, FirstEntryOutOfPlaceNamesTheFirstRowNotAtItsId) {
  const WineDifference a = kDefaultHitTestAcrossProcesses, b = kPrintAcrossProcesses,
                       c = kUpdateLayeredAcrossProcesses;
  struct Case {
    const char *why;
    WineDifference ids[3];
    int firstOutOfPlace;
  };
  const Case cases[] = {
      {"in order", {a, b, c}, 3},
      {"the first row out of place", {b, a, c}, 0},
      {"two rows swapped", {a, c, b}, 1},
      {"the last row's id repeated", {a, b, b}, 2},
  };
  for (const Case &k : cases) {
    const WineDifferenceEntry table[] = {Row(k.ids[0]), Row(k.ids[1]), Row(k.ids[2])};
    EXPECT_EQ(FirstEntryOutOfPlace(table, 3), k.firstOutOfPlace) << k.why;
  }
}

}  // namespace

/*
 * Checks the table that ties each check box control to one bit of one style word, and two helpers:
 * one sets or clears a style bit, the other toggles a window's caption from a menu item's check
 * state. The table is compared row by row, so both its order and its lookup by control are fixed
 * here.
 */
#include "target/style_bits.h"

#include <gtest/gtest.h>

#include "core/ids.h"

namespace {

TEST(StyleBits, TheEightCheckBoxesInControlOrder) {
  struct Row {
    UINT control;
    StyleWord word;
    DWORD bit;
    UINT mirror;
  };
  // Controls 5008 to 5015 in order: four extended-style bits, three class-style bits and one
  // window-style bit. Only the first three have a non-zero menu mirror.
  const Row expected[] = {
      {5008, StyleWord::Extended, 0x00080000, 0xE080},
      {5009, StyleWord::Extended, 0x00000020, 0xE090},
      {5010, StyleWord::Extended, 0x02000000, 0xE0A0},
      {5011, StyleWord::Extended, 0x08000000, 0},
      {5012, StyleWord::Class, 0x00000040, 0},
      {5013, StyleWord::Class, 0x00000020, 0},
      {5014, StyleWord::Class, 0x00000080, 0},
      {5015, StyleWord::Window, 0x10000000, 0},
  };
  for (int i = 0; i < STYLE_BIT_COUNT; ++i) {
    EXPECT_EQ(kStyleBits[i].control, expected[i].control);
    EXPECT_EQ(kStyleBits[i].word, expected[i].word) << expected[i].control;
    EXPECT_EQ(kStyleBits[i].bit, expected[i].bit) << expected[i].control;
    EXPECT_EQ(kStyleBits[i].menuMirror, expected[i].mirror) << expected[i].control;
    // The lookup returns a pointer into the table itself, so the address is compared.
    EXPECT_EQ(FindStyleBit(expected[i].control), &kStyleBits[i]);
  }
  EXPECT_EQ(FindStyleBit(IDC_COLORKEY), nullptr);  // same path, not a style bit
  // 5007 is just below the first row, so the lookup must match exact ids, not a range.
  EXPECT_EQ(FindStyleBit(5007), nullptr);
}

TEST(StyleBits, ACheckSetsOrClearsOnlyItsBit) {
  EXPECT_EQ(ApplyCheck(0x00000100, WS_EX_LAYERED, true), 0x00080100u);
  EXPECT_EQ(ApplyCheck(0x00080100, WS_EX_LAYERED, true), 0x00080100u);
  EXPECT_EQ(ApplyCheck(0x00080100, WS_EX_LAYERED, false), 0x00000100u);
  EXPECT_EQ(ApplyCheck(0x00000100, WS_EX_LAYERED, false), 0x00000100u);
  // With every bit set, clearing WS_VISIBLE removes only 0x10000000.
  EXPECT_EQ(ApplyCheck(0xFFFFFFFF, WS_VISIBLE, false), 0xEFFFFFFFu);
}

TEST(CaptionToggle, TheMarkRecordsTheLastToggle) {
  const DWORD framed = 0x14CF0000;  // overlapped window with a caption
  CaptionToggle off = WithCaptionToggled(MF_CHECKED, framed);
  // The mask clears the 0x00C00000 bits, so 0x14CF0000 becomes 0x140F0000 and the mark becomes
  // unchecked; toggling again from that state puts the bits back.
  EXPECT_EQ(off.style, framed & 0xFF3FFFFFu);
  EXPECT_EQ(off.menuState, static_cast<UINT>(MF_UNCHECKED));
  CaptionToggle on = WithCaptionToggled(off.menuState, off.style);
  EXPECT_EQ(on.style, framed);
  EXPECT_EQ(on.menuState, static_cast<UINT>(MF_CHECKED));

  // The first use on a window without a caption removes nothing.
  CaptionToggle bare = WithCaptionToggled(MF_CHECKED, 0x94000000);
  EXPECT_EQ(bare.style, 0x94000000u);
  EXPECT_EQ(bare.menuState, static_cast<UINT>(MF_UNCHECKED));
}

TEST(CaptionToggle, AnyOtherMenuStateChangesNothing) {
  // 0x9 holds the MF_CHECKED bit plus another, yet changes nothing, so only an exact checked or
  // unchecked state toggles.
  for (UINT state : {0xFFFFFFFFu, 0x9u, 0x1u, 0x3u}) {
    CaptionToggle t = WithCaptionToggled(state, 0x14CF0000);
    EXPECT_EQ(t.style, 0x14CF0000u) << state;
    EXPECT_EQ(t.menuState, state);
  }
}

}  // namespace

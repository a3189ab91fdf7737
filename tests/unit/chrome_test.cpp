// The panel's chrome: what right clicks on its caption buttons do to its styles.
#include <gtest/gtest.h>

#include "panel/chrome.h"

namespace {

TEST(Chrome, CloseButtonRightClickTogglesHelpAndBoxes) {
  const DWORD resizable = 0x92CF0040;  // the panel's own style: frame and both boxes
  const DWORD fixed = resizable & ~static_cast<DWORD>(WS_THICKFRAME);
  const DWORD noBoxes = ~static_cast<DWORD>(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  struct Case {
    DWORD style, ex, wantStyle, wantEx;
  };
  const Case cases[] = {
      {resizable, 0x18, resizable & noBoxes, 0x18 | WS_EX_CONTEXTHELP},
      {resizable & noBoxes, 0x18 | WS_EX_CONTEXTHELP, resizable, 0x18},
      {fixed & noBoxes, 0x418, (fixed & noBoxes) | WS_MINIMIZEBOX, 0x18},
      {fixed, 0x418, fixed & ~static_cast<DWORD>(WS_MAXIMIZEBOX), 0x18},
      {0, 0, 0, WS_EX_CONTEXTHELP},
  };
  for (const Case &c : cases) {
    ChromeStyles out = WithHelpButtonToggled(ChromeStyles{c.style, c.ex});
    EXPECT_EQ(out.style, c.wantStyle) << std::hex << c.style << " " << c.ex;
    EXPECT_EQ(out.exStyle, c.wantEx) << std::hex << c.style << " " << c.ex;
  }
}

TEST(Chrome, TwoCloseRightClicksGiveAResizablePanelItsBoxesBack) {
  ChromeStyles start = {0x92CF0040, 0x18};
  ChromeStyles back = WithHelpButtonToggled(WithHelpButtonToggled(start));
  EXPECT_EQ(back.style, start.style);
  EXPECT_EQ(back.exStyle, start.exStyle);
}

TEST(Chrome, MaximiseRightClickTogglesFrameAndMaximiseBox) {
  EXPECT_EQ(WithResizingToggled(0x92CF0040), 0x92CA0040u);
  EXPECT_EQ(WithResizingToggled(0x92CA0040), 0x92CF0040u);
  EXPECT_EQ(WithResizingToggled(0x92C00040), 0x92C50040u);  // box comes back with the frame
  EXPECT_EQ(WithResizingToggled(0x92C40040), 0x92C00040u);  // frame without box: both cleared
}

TEST(Chrome, ResizingOffInBetweenKeepsTheMaximiseBoxAway) {
  ChromeStyles s = {0x92CF0040, 0x18};
  s = WithHelpButtonToggled(s);         // help on, boxes off
  s.style = WithResizingToggled(s.style);  // frame off (and the already-absent maximise box)
  s = WithHelpButtonToggled(s);         // help off: a fixed panel gets only its minimise box
  EXPECT_EQ(s.style & WS_MAXIMIZEBOX, 0u);
  EXPECT_NE(s.style & WS_MINIMIZEBOX, 0u);
  EXPECT_EQ(s.style & WS_THICKFRAME, 0u);
}

}  // namespace

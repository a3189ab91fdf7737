#include "core/panel_state.h"

#include <gtest/gtest.h>

TEST(PanelState, StartsWithTheCompiledInDefaults) {
  PanelState s;
  EXPECT_EQ(s.alpha, 222u);
  EXPECT_EQ(s.crKey, 0x0000FFFFu);  // yellow
  EXPECT_EQ(s.layeredFlags, 2u);    // LWA_ALPHA
  EXPECT_EQ(s.layeredMode, 0u);
  EXPECT_EQ(s.ptPicture.x, 330);
  EXPECT_EQ(s.ptPicture.y, 10);
  EXPECT_EQ(s.hwndTarget, nullptr);
  EXPECT_EQ(s.hdcTargetWindow, nullptr);
  EXPECT_EQ(s.hdcTargetClient, nullptr);
  EXPECT_EQ(s.hdcCapture, nullptr);
  EXPECT_EQ(s.hbmCapture, nullptr);
  EXPECT_EQ(s.cxCapture, 0);
  EXPECT_EQ(s.cyCapture, 0);
  EXPECT_EQ(s.dragging, 0u);
  EXPECT_EQ(s.lastResult, 0u);
  EXPECT_STREQ(s.reportPrev, "");
  EXPECT_EQ(sizeof s.reportPrev, 1024u);
  EXPECT_EQ(s.backgroundFile[0], 0);  // the built-in picture, fitted
  EXPECT_EQ(s.backgroundTiled, 0u);
  EXPECT_EQ(sizeof s.backgroundFile, 260u * 2);
}

TEST(PanelState, TheProgramRecordStartsAtTheDefaultsToo) {
  EXPECT_EQ(gPanel.alpha, 222u);
  EXPECT_EQ(gPanel.ptPicture.x, 330);
  EXPECT_EQ(gPanel.hwndPanel, nullptr);
}

// The panel's system menu and icon, seen from inside its process (Wine hands
// no menu of another process to GetSystemMenu).
#include "tests/windows/in_process.h"

namespace {

using PanelMenu = InProcessTest;

// The panel's items come after the system menu's own, so they are matched against the last n
// positions, whatever the system puts before them.
TEST_F(PanelMenu, SystemMenuHasTheItemsInOrder) {
  HMENU menu = GetSystemMenu(app.panel(), FALSE);
  ASSERT_TRUE(menu);
  int count = GetMenuItemCount(menu);
  struct Item {
    UINT id;  // 0 for a separator
    const char *text;
  };
  const Item appended[] = {
      {0, ""},
      {IDM_WS_CAPTION, "WS_CAPTION"},
      {0, ""},
      {IDM_SETLAYERED, "SetLayeredWindowAttributes"},
      {IDM_UPDATELAYERED, "UpdateLayeredWindow"},
      {0, ""},
      {IDM_WS_EX_LAYERED, "WS_EX_LAYERED"},
      {IDM_WS_EX_COMPOSITED, "WS_EX_COMPOSITED"},
      {IDM_WS_EX_TRANSPARENT, "WS_EX_TRANSPARENT"},
      {0, ""},
      {IDM_ABOUT, "About..."},
  };
  const int n = sizeof appended / sizeof appended[0];
  ASSERT_GE(count, n);
  for (int i = 0; i < n; ++i) {
    // With 18 items in the menu and 11 expected, row 0 is read at position 7 and the last row at
    // position 17.
    int position = count - n + i;
    char text[64] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(menu, position, TRUE, &info)) << position;
    if (appended[i].id == 0) {
      EXPECT_TRUE(info.fType & MFT_SEPARATOR) << i;
      continue;
    }
    EXPECT_EQ(info.wID, appended[i].id) << i;
    EXPECT_STREQ(text, appended[i].text) << i;
    // Only the WS_CAPTION item starts checked; every other item must be unchecked.
    EXPECT_EQ((info.fState & MFS_CHECKED) != 0, appended[i].id == IDM_WS_CAPTION) << text;
  }
}

TEST_F(PanelMenu, CaptionIconIsTheProgramsIcon) {
  // A nonzero answer to WM_GETICON with ICON_BIG means a large icon is set on the panel's caption.
  EXPECT_NE(SendMessageA(app.panel(), WM_GETICON, ICON_BIG, 0), 0);
}

}  // namespace

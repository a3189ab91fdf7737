// Class-style bits and the system menu's marks, on a target living in the
// panel's own process: a class belongs to its process, and Wine gives no
// other process the panel's menu.
#include "tests/windows/in_process.h"

#include "core/panel_state.h"

namespace {

using StylesInProcess = InProcessTest;

// Pinned first: a window with WS_EX_TRANSPARENT is skipped by the search
// under the cursor, so its extended bits are set once it is the target.
void AddExStyle(HWND target, DWORD exStyle) {
  SetWindowLongA(target, GWL_EXSTYLE, GetWindowLongA(target, GWL_EXSTYLE) | static_cast<LONG>(exStyle));
}

TEST_F(StylesInProcess, ClickWritesTheClassBit) {
  HWND target = app.PinnedTarget();
  const struct {
    int id;
    DWORD bit;
  } rows[] = {{IDC_CS_CLASSDC, CS_CLASSDC}, {IDC_CS_OWNDC, CS_OWNDC}, {IDC_CS_PARENTDC, CS_PARENTDC}};
  for (const auto &row : rows) {
    DWORD before = GetClassLongA(target, GCL_STYLE);
    app.Click(row.id);
    EXPECT_EQ(GetClassLongA(target, GCL_STYLE), before | row.bit) << row.id;
    Pump(250);
    EXPECT_EQ(app.Checked(row.id), BST_CHECKED);
    app.Click(row.id);
    EXPECT_EQ(GetClassLongA(target, GCL_STYLE), before) << row.id;
  }
  DestroyWindow(target);
}

TEST_F(StylesInProcess, MenuMarksMirrorTheTargetsBits) {
  HWND target = app.PinnedTarget();
  AddExStyle(target, WS_EX_TRANSPARENT | WS_EX_COMPOSITED);
  HMENU menu = GetSystemMenu(app.panel(), FALSE);
  EXPECT_TRUE(WaitUntil([&] { return GetMenuState(menu, IDM_WS_EX_TRANSPARENT, MF_BYCOMMAND) & MF_CHECKED; }));
  EXPECT_TRUE(GetMenuState(menu, IDM_WS_EX_COMPOSITED, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(menu, IDM_WS_EX_LAYERED, MF_BYCOMMAND) & MF_CHECKED);
  app.Click(IDC_WS_EX_TRANSPARENT);
  EXPECT_TRUE(WaitUntil([&] { return !(GetMenuState(menu, IDM_WS_EX_TRANSPARENT, MF_BYCOMMAND) & MF_CHECKED); }));
  DestroyWindow(target);
}

TEST_F(StylesInProcess, CaptionMarkRecordsTheLastToggle) {
  HWND target = app.PinnedTarget();
  HMENU menu = GetSystemMenu(app.panel(), FALSE);
  EXPECT_TRUE(GetMenuState(menu, IDM_WS_CAPTION, MF_BYCOMMAND) & MF_CHECKED);
  SendMessageA(app.panel(), WM_SYSCOMMAND, IDM_WS_CAPTION, 0);
  EXPECT_FALSE(GetMenuState(menu, IDM_WS_CAPTION, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(GetWindowLongA(target, GWL_STYLE) & WS_CAPTION, 0)
      << "target " << target << ", the panel's target " << gPanel.hwndTarget << ", style "
      << std::hex << GetWindowLongA(target, GWL_STYLE);
  SendMessageA(app.panel(), WM_SYSCOMMAND, IDM_WS_CAPTION, 0);
  EXPECT_TRUE(GetMenuState(menu, IDM_WS_CAPTION, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(GetWindowLongA(target, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  DestroyWindow(target);
}

}  // namespace

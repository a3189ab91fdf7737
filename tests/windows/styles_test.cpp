// The style check boxes and system-menu items, acting on a pinned target of
// another process.
#include "tests/windows/harness.h"

#include <commctrl.h>
#include <stdio.h>

namespace {

using Styles = PanelTest;

LONG ExStyle(HWND w) { return GetWindowLongA(w, GWL_EXSTYLE); }


std::string Rv(DWORD value) {
  char text[32];
  snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(value));
  return text;
}


// The boxes follow the target's words on every tick, whoever changes them.
// (A window with WS_EX_TRANSPARENT is skipped by the search under the
// cursor, so the target is pinned first and its bits changed afterwards.)
TEST_F(Styles, CheckBoxesMirrorThePinnedTarget) {
  HWND target = app.PinnedTarget(TargetOptions());
  const struct {
    int id;
    DWORD bit;
  } rows[] = {{IDC_WS_EX_LAYERED, WS_EX_LAYERED},
              {IDC_WS_EX_TRANSPARENT, WS_EX_TRANSPARENT},
              {IDC_WS_EX_COMPOSITED, WS_EX_COMPOSITED},
              {IDC_WS_EX_NOACTIVATE, WS_EX_NOACTIVATE}};
  const DWORD words[] = {WS_EX_TRANSPARENT | WS_EX_COMPOSITED, WS_EX_LAYERED | WS_EX_NOACTIVATE, 0};
  for (DWORD word : words) {
    SetWindowLongA(target, GWL_EXSTYLE, static_cast<LONG>(word));
    auto mirrored = [&] {
      for (const auto &row : rows)
        if ((app.Checked(row.id) == BST_CHECKED) != ((word & row.bit) != 0)) return false;
      return true;
    };
    EXPECT_TRUE(WaitUntil(mirrored, 2000)) << std::hex << word;
  }
  EXPECT_EQ(app.Checked(IDC_WS_VISIBLE), BST_CHECKED);
  ShowWindow(target, SW_HIDE);
  EXPECT_TRUE(WaitUntil([&] { return app.Checked(IDC_WS_VISIBLE) == BST_UNCHECKED; }, 2000));
  for (int id : {IDC_CS_CLASSDC, IDC_CS_OWNDC, IDC_CS_PARENTDC})
    EXPECT_EQ(app.Checked(id), BST_UNCHECKED) << id;  // the test's class has none
  DestroyWindow(target);
}

// A class belongs to its process: the system refuses the panel's change of
// another process's class style (SetClassLong fails with ERROR_ACCESS_DENIED,
// under both Wines), the report says so, and the next tick shows the real bit
// again, whichever way the click went.
TEST_F(Styles, RefusedClassStyleShowsTheRealBitAgain) {
  TargetOptions withOwnDc;
  withOwnDc.className = TestClass("LumipaneOwnDcTarget", DefWindowProcA, CS_OWNDC);
  for (const TargetOptions &o : {TargetOptions(), withOwnDc}) {
    HWND target = app.PinnedTarget(o);
    const DWORD word = GetClassLongA(target, GCL_STYLE);
    const LRESULT real = (word & CS_OWNDC) ? BST_CHECKED : BST_UNCHECKED;
    ASSERT_TRUE(WaitUntil([&] { return app.Checked(IDC_CS_OWNDC) == real; }, 2000));
    app.Click(IDC_CS_OWNDC);
    EXPECT_EQ(GetClassLongA(target, GCL_STYLE), word) << "the class changed";
    // The refusal is told in the system's words after the result.
    EXPECT_EQ(app.ReportedResult(), "0");
    EXPECT_EQ(app.ReportedRefusal(), SystemWords(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(WaitUntil([&] { return app.Checked(IDC_CS_OWNDC) == real; }, 2000))
        << "the box kept the refused bit";
    DestroyWindow(target);
    app.Pin(false);
  }
}

TEST_F(Styles, ClickWritesTheExtendedBitIntoTheTarget) {
  HWND target = app.PinnedTarget(TargetOptions());
  const int ids[] = {IDC_WS_EX_TRANSPARENT, IDC_WS_EX_COMPOSITED, IDC_WS_EX_NOACTIVATE,
                     IDC_WS_EX_LAYERED};
  const DWORD bits[] = {WS_EX_TRANSPARENT, WS_EX_COMPOSITED, WS_EX_NOACTIVATE, WS_EX_LAYERED};
  for (int i = 0; i < 4; ++i) {
    LONG before = ExStyle(target);
    app.Click(ids[i]);
    EXPECT_EQ(static_cast<DWORD>(ExStyle(target)), before | bits[i]) << ids[i];
    EXPECT_EQ(app.ReportedResult(), Rv(static_cast<DWORD>(before)));  // SetWindowLong's previous value
    EXPECT_EQ(app.ReportedRefusal(), "");  // not refused: the result alone
    app.Click(ids[i]);
    EXPECT_EQ(ExStyle(target), before) << ids[i];
    EXPECT_EQ(app.Checked(ids[i]), BST_UNCHECKED);
  }
  DestroyWindow(target);
}

TEST_F(Styles, VisibleCheckBoxHidesAndShowsTheTarget) {
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(target));
  EXPECT_EQ(app.ReportedResult(), Rv(1));  // ShowWindow: it was visible
  app.Click(IDC_WS_VISIBLE);
  EXPECT_TRUE(IsWindowVisible(target));
  EXPECT_EQ(app.ReportedResult(), Rv(0));
  DestroyWindow(target);
}

TEST_F(Styles, SystemMenuItemsActLikeTheirCheckBoxes) {
  HWND target = app.PinnedTarget(TargetOptions());
  const struct {
    UINT item;
    int id;
    DWORD bit;
  } rows[] = {{IDM_WS_EX_TRANSPARENT, IDC_WS_EX_TRANSPARENT, WS_EX_TRANSPARENT},
              {IDM_WS_EX_COMPOSITED, IDC_WS_EX_COMPOSITED, WS_EX_COMPOSITED},
              {IDM_WS_EX_LAYERED, IDC_WS_EX_LAYERED, WS_EX_LAYERED}};
  for (const auto &row : rows) {
    SendMessageA(app.panel(), WM_SYSCOMMAND, row.item, 0);
    EXPECT_NE(ExStyle(target) & row.bit, 0) << row.item;
    EXPECT_EQ(app.Checked(row.id), BST_CHECKED);
    SendMessageA(app.panel(), WM_SYSCOMMAND, row.item, 0);
    EXPECT_EQ(ExStyle(target) & row.bit, 0) << row.item;
  }
  DestroyWindow(target);
}

TEST_F(Styles, CaptionItemRemovesAndRestoresTheCaption) {
  HWND target = app.PinnedTarget(TargetOptions());
  SendMessageA(app.panel(), WM_SYSCOMMAND, IDM_WS_CAPTION, 0);
  EXPECT_EQ(GetWindowLongA(target, GWL_STYLE) & WS_CAPTION, 0);
  RECT rw, rc;
  GetWindowRect(target, &rw);
  GetClientRect(target, &rc);
  MapWindowPoints(target, 0, reinterpret_cast<POINT *>(&rc), 2);
  EXPECT_LT(rc.top - rw.top, 10);  // the frame was recomputed without a caption
  SendMessageA(app.panel(), WM_SYSCOMMAND, IDM_WS_CAPTION, 0);
  EXPECT_EQ(GetWindowLongA(target, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  DestroyWindow(target);
}

TEST_F(Styles, ColourKeyBeforeAnyLayeredCallOnlyChoosesTheFlags) {
  HWND target = app.PinnedTarget(TargetOptions());
  app.Click(IDC_COLORKEY);
  EXPECT_EQ(app.ReportedResult(), Rv(1));
  app.Click(IDC_COLORKEY);
  EXPECT_EQ(app.ReportedResult(), Rv(0));
  DestroyWindow(target);
}

BYTE LayeredAlpha(HWND target) {
  BYTE alpha = 0;
  COLORREF key = 0;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(target, &key, &alpha, &flags) ? alpha : 0;
}

TEST_F(Styles, UncheckingLayeredStopsTheTrackbarReapplying) {
  HWND target = app.PinnedTarget(LayeredTarget());
  app.Click(IDC_SETLAYERED);
  EXPECT_EQ(LayeredAlpha(target), 222);
  app.MoveTrackbar(100);  // alpha mode re-applies
  EXPECT_EQ(LayeredAlpha(target), 100);

  app.Click(IDC_WS_EX_LAYERED);  // off: the mode is forgotten
  app.Click(IDC_WS_EX_LAYERED);  // on again, with no attributes yet
  app.MoveTrackbar(150);
  BYTE alpha = 0;
  COLORREF key = 0;
  DWORD flags = 0;
  EXPECT_FALSE(GetLayeredWindowAttributes(target, &key, &alpha, &flags));
  EXPECT_NE(ReportLine(app.StableReport(), 2).find("a:150"), std::string::npos);
  DestroyWindow(target);
}

}  // namespace

// A window of a process of higher integrity than the panel's, as Windows
// answers for it (User Interface Privilege Isolation): messages sent to it
// and changes of its style and layering are refused at once with
// ERROR_ACCESS_DENIED. Wine has no such isolation, so the panel runs here
// as its test build with the refusing system (refusing_system.cpp), which
// gives that answer for the windows a test marks and the system's own for
// every other.
#include "tests/windows/harness.h"

#include "tests/windows/refusing_mark.h"

namespace {

const char kRefusingPanel[] = "lumipane-refusing.exe";

class Refused : public PanelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Start("", kRefusingPanel));
  }
};

HWND RefusingTarget() {
  HWND target = CreateTarget();
  SetPropA(target, kRefusingMark, reinterpret_cast<HANDLE>(1));
  return target;
}

// What follows the default hit-test's name: the window's own answer.
std::string OwnHitTest(const std::string &firstLine) {
  return firstLine.substr(firstLine.rfind(" /") + 2);
}

// Both messages the report sends are refused: the hit test and the text
// say so, where a window that does not answer in time shows "(no answer)"
// and an empty text (Probe.BusyTargetCostsAtMostTheTimeOuts); a window the
// system does not refuse is answered as ever.
TEST_F(Refused, ReportSaysTheSystemRefusedToAskTheWindow) {
  const struct {
    bool refusing;
    const char *ownHitTest;
    const char *text;
  } cases[] = {
      {true, "(refused)", " (refused)"},
      {false, "HTCLIENT", " \"LUMIPANE test target\""},
  };
  for (const auto &c : cases) {
    HWND target = c.refusing ? RefusingTarget() : CreateTarget();
    ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
    ASSERT_TRUE(WaitUntil([&] { return app.NamesTarget(target); }));
    std::string report = app.StableReport();
    SCOPED_TRACE(Shown(report));
    std::string own = OwnHitTest(ReportLine(report, 0));
    // A default hit-test that equals the window's own shows the name once.
    if (!c.refusing && own.empty()) own = "HTCLIENT";
    EXPECT_EQ(own, c.ownHitTest);
    EXPECT_EQ(ReportLine(report, 5), c.text);
    DestroyWindow(target);
  }
}

// Each action on a refusing window says, after its result, that the system
// refused it, in the system's words; the window stays as it was, and the
// next action the system does not refuse shows its result alone.
TEST_F(Refused, EachActionSaysTheSystemRefusedIt) {
  HWND target = app.PinnedTarget();
  SetPropA(target, kRefusingMark, reinterpret_cast<HANDLE>(1));
  const LONG exStyle = GetWindowLongA(target, GWL_EXSTYLE);
  const LONG style = GetWindowLongA(target, GWL_STYLE);
  const struct {
    const char *name;
    UINT message;
    int id;
  } actions[] = {
      {"WS_EX_TRANSPARENT", WM_COMMAND, IDC_WS_EX_TRANSPARENT},
      {"WS_EX_LAYERED", WM_COMMAND, IDC_WS_EX_LAYERED},
      {"WS_CAPTION", WM_SYSCOMMAND, IDM_WS_CAPTION},
      {"SetLayeredWindowAttributes", WM_COMMAND, IDC_SETLAYERED},
      {"UpdateLayeredWindow", WM_COMMAND, IDC_UPDATELAYERED},
      {"WM_PRINT", WM_COMMAND, IDC_WM_PRINT},
      {"AlphaPrintWindow", WM_COMMAND, IDC_ALPHAPRINTWINDOW},
  };
  for (const auto &a : actions) {
    SCOPED_TRACE(a.name);
    if (a.message == WM_COMMAND)
      app.Click(a.id);
    else
      SendMessageA(app.panel(), a.message, a.id, 0);
    EXPECT_EQ(app.ReportedRefusal(), SystemWords(ERROR_ACCESS_DENIED));
    EXPECT_EQ(GetWindowLongA(target, GWL_EXSTYLE), exStyle);
    EXPECT_EQ(GetWindowLongA(target, GWL_STYLE), style);
    app.Click(IDC_BITBLT);  // a copy of its DC asks nothing of the window
    EXPECT_EQ(app.ReportedRefusal(), "");
    EXPECT_EQ(app.ReportedResult(), "1");
  }
  DestroyWindow(target);
}

}  // namespace

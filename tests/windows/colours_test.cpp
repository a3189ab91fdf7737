// The colours the panel answers for its report, its background and its
// colour controls.
#include "tests/windows/in_process.h"

namespace {

// LOGBRUSH starts zeroed, so a brush GetObjectA cannot read reads as black.
COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH lb = {};
  GetObjectA(brush, sizeof lb, &lb);
  return lb.lbColor;
}

using Colours = InProcessTest;

TEST_F(Colours, ReportAndSquaresAnswerTheirColours) {
  HDC dc = CreateCompatibleDC(0);
  HBRUSH background = ClassBackground(app);
  // A memory DC stands in for the control's DC, so the colours the panel sets on it while
  // answering can be read back.
  LRESULT edit = SendMessageA(app.panel(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(app.Control(IDC_REPORT)));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(edit), background);
  EXPECT_EQ(GetBkColor(dc), RGB(0x55, 0x55, 0x55));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(SendMessageA(app.panel(), WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(app.panel()))),
            background);
  struct Row {
    int id;
    COLORREF colour;
  };
  const Row rows[] = {{IDC_COLORKEY, RGB(255, 255, 0)},   {IDC_FRAME_KEY, RGB(255, 255, 0)},
                      {IDC_HWND_FIXED, RGB(255, 255, 0)}, {IDC_FRAME_BLACK, RGB(0, 0, 0)},
                      {IDC_FRAME_WHITE, RGB(255, 255, 255)}};
  for (const Row &row : rows) {
    // The DC is reset to a colour no row uses before each message. A match with row.colour then
    // shows this message set it, and that it was not left by the previous row.
    SetBkColor(dc, RGB(9, 9, 9));
    LRESULT brush = SendMessageA(app.panel(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(app.Control(row.id)));
    // A zero brush would mean the panel left the static to the dialog manager.
    ASSERT_NE(brush, 0) << row.id;
    EXPECT_EQ(BrushColour(reinterpret_cast<HBRUSH>(brush)), row.colour) << row.id;
    EXPECT_EQ(GetBkColor(dc), row.colour) << row.id;
  }
  // Every other static gets the dialog manager's default colours.
  for (int other : {IDC_FRAME_NONE, IDC_ALLOW_KEYS, IDC_WS_VISIBLE}) {
    SetBkColor(dc, RGB(9, 9, 9));
    HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(
        app.panel(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
        reinterpret_cast<LPARAM>(app.Control(other))));
    // Only the absence of the yellow key colour is held, since the dialog manager's default
    // colours depend on the system's theme.
    EXPECT_NE(BrushColour(brush), RGB(255, 255, 0)) << other;
    EXPECT_NE(GetBkColor(dc), RGB(255, 255, 0)) << other;
  }
  DeleteDC(dc);
}

}  // namespace

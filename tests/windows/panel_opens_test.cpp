// The real panel opens as the user sees it: its controls, menu, frame,
// background, keys and About box, and it closes with exit code 0.
#include "tests/windows/harness.h"

#include <commctrl.h>

#include "borrow/error_words.h"

namespace {

// One expected child: its control ID, its class (compared ignoring case) and its caption; a null
// caption leaves the text unchecked.
struct ControlRow {
  int id;
  const char *cls;
  const char *caption;
};

// Template order, which is also the z-order of the panel's children.
const ControlRow kControls[] = {
    {IDC_ALLOW_KEYS, "Button", "Allow  cursor + F8 / F9"},
    {IDC_HWND_FIXED, "Button", "Is  hWnd  fixed  ( F8 )"},
    {IDC_FRAME_KEY, "Static", ""},
    {IDC_FRAME_NONE, "Static", "N"},
    {IDC_FRAME_BLACK, "Static", ""},
    {IDC_FRAME_WHITE, "Static", ""},
    {IDC_REPORT, "Edit", 0},  // holds the report
    {IDC_BITBLT, "Button", "BitBlt  /srccopy"},
    {IDC_WM_PRINT, "Button", "WM_PRINT"},
    {IDC_PRINTWINDOW, "Button", "PrintWindow  ( XP )"},
    {IDC_PAINTDESKTOP_NC, "Button", "PaintDesktop  /nc"},
    {IDC_PAINTDESKTOP_C, "Button", "/c"},
    {IDC_BITBLT_CAPTUREBLT, "Button", "BitBlt  /srccopy+captureblt"},
    {IDC_WM_PRINT_PLUS, "Button", "WM_PRINT+ Orsivan"},
    {IDC_PRINTWINDOW_M, "Button", "PrintWindow_M  ( XP )"},
    {IDC_ALPHAPRINTWINDOW, "Button", "AlphaPrintWindow  ( 2k )"},
    {IDC_ALPHA, "msctls_trackbar32", "ALPHA"},
    {IDC_COLORKEY, "Button", "COLORKEY  ( F9 )"},
    {IDC_SETLAYERED, "Button", "SetLayeredWindowAttributes"},
    {IDC_UPDATELAYERED, "Button", "UpdateLayeredWindow"},
    {IDC_CS_CLASSDC, "Button", "CS_CLASSDC"},
    {IDC_CS_OWNDC, "Button", "CS_OWNDC"},
    {IDC_CS_PARENTDC, "Button", "CS_PARENTDC"},
    {IDC_WS_VISIBLE, "Button", "WS_VISIBLE"},
    {IDC_WS_EX_LAYERED, "Button", "WS_EX_LAYERED"},
    {IDC_WS_EX_COMPOSITED, "Button", "WS_EX_COMPOSITED"},
    {IDC_WS_EX_TRANSPARENT, "Button", "WS_EX_TRANSPARENT"},
    {IDC_WS_EX_NOACTIVATE, "Button", "WS_EX_NOACTIVATE"},
};

using PanelOpens = PanelTest;

TEST_F(PanelOpens, CaptionNamesTheProcess) {
  // #32770 is the system's dialog class, so the panel is a dialog window.
  EXPECT_EQ(TextOf(app.panel()), std::to_string(app.pid()) + " - LUMIPANE");
  EXPECT_EQ(ClassOf(app.panel()), "#32770");
}

// The walk runs from GW_CHILD along GW_HWNDNEXT, so both the set of controls and their z-order
// must match kControls; a child left over after the 28 rows fails the last check.
TEST_F(PanelOpens, TwentyEightControlsInTemplateOrder) {
  HWND child = GetWindow(app.panel(), GW_CHILD);
  for (const ControlRow &row : kControls) {
    ASSERT_TRUE(child) << "missing control " << row.id;
    EXPECT_EQ(GetDlgCtrlID(child), row.id);
    EXPECT_STRCASEEQ(ClassOf(child).c_str(), row.cls) << row.id;
    if (row.caption) EXPECT_EQ(TextOf(child), row.caption) << row.id;
    LONG style = GetWindowLongA(child, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS),
              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS) << row.id;
    EXPECT_EQ(style & WS_TABSTOP, 0) << row.id;
    // Only IDC_WM_PRINT_PLUS starts disabled; every other control is enabled.
    EXPECT_EQ(IsWindowEnabled(child) != 0, row.id != IDC_WM_PRINT_PLUS) << row.id;
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, nullptr) << "more than 28 controls";
}

TEST_F(PanelOpens, ControlStylesOfTheTemplate) {
  // The low four bits of a button style hold its type, so this compares the type alone.
  EXPECT_EQ(GetWindowLongA(app.Control(IDC_ALLOW_KEYS), GWL_STYLE) & 0x0F, BS_AUTOCHECKBOX);
  EXPECT_EQ(GetWindowLongA(app.Control(IDC_FRAME_KEY), GWL_STYLE) & (SS_CENTER | SS_NOTIFY),
            SS_CENTER | SS_NOTIFY);
  LONG edit = GetWindowLongA(app.Control(IDC_REPORT), GWL_STYLE);
  LONG editBits = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
  EXPECT_EQ(edit & editBits, editBits);
  // The report edit has no border and is not read-only.
  EXPECT_EQ(edit & (WS_BORDER | ES_READONLY), 0);
  // 0x1FF takes the low trackbar style bits, so any further TBS_ flag among them, such as
  // TBS_VERT, fails the match.
  EXPECT_EQ(GetWindowLongA(app.Control(IDC_ALPHA), GWL_STYLE) & 0x1FF, TBS_NOTICKS | TBS_TOOLTIPS);
}

TEST_F(PanelOpens, PanelIsTopMostAcceptsFilesAndHasItsFrameStyle) {
  LONG ex = GetWindowLongA(app.panel(), GWL_EXSTYLE);
  EXPECT_EQ(ex & (WS_EX_TOPMOST | WS_EX_ACCEPTFILES), WS_EX_TOPMOST | WS_EX_ACCEPTFILES);
  // The template's style; the dialog manager adds WS_CLIPSIBLINGS and DS_3DLOOK.
  const DWORD templateStyle = 0x92CF0040;
  // 0x04000004 is WS_CLIPSIBLINGS plus DS_3DLOOK; clearing both leaves exactly the template's
  // style to compare.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(app.panel(), GWL_STYLE)) & ~0x04000004u,
            templateStyle);
}

TEST_F(PanelOpens, ProbeControlsStartAsTheUserNeedsThem) {
  EXPECT_EQ(app.Checked(IDC_ALLOW_KEYS), BST_CHECKED);
  EXPECT_EQ(app.Checked(IDC_HWND_FIXED), BST_UNCHECKED);
  EXPECT_EQ(app.Checked(IDC_COLORKEY), BST_UNCHECKED);
  HWND alpha = app.Control(IDC_ALPHA);
  EXPECT_EQ(SendMessageA(alpha, TBM_GETRANGEMIN, 0, 0), 0);
  EXPECT_EQ(SendMessageA(alpha, TBM_GETRANGEMAX, 0, 0), 255);
  // The alpha slider spans 0 to 255 and starts at 222, the value the report shows as a:222.
  EXPECT_EQ(SendMessageA(alpha, TBM_GETPOS, 0, 0), 222);
}

TEST_F(PanelOpens, HighlightFrameIsHiddenAndOwnedByThePanel) {
  std::string caption = std::to_string(app.pid()) + " - FRAME";
  // The ring is found by its caption, which carries the panel's process ID just as the panel's own
  // caption does.
  HWND frame = FindWindowA("#32770", caption.c_str());
  ASSERT_TRUE(frame);
  EXPECT_EQ(GetWindow(frame, GW_OWNER), app.panel());
  EXPECT_FALSE(IsWindowVisible(frame));
  EXPECT_EQ(GetWindowLongA(frame, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
            WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  // The mask holds both WS_POPUP and WS_CAPTION, so the check needs a popup with no caption bits
  // at all.
  EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE) & (WS_POPUP | WS_CAPTION), WS_POPUP);
}

// Each channel may differ by up to 40 either way: RGB(220, 30, 0) is near red (255, 0, 0), but
// RGB(200, 0, 0) is not, as 255 - 200 = 55.
bool Near(COLORREF c, int r, int g, int b) {
  return abs(GetRValue(c) - r) <= 40 && abs(GetGValue(c) - g) <= 40 && abs(GetBValue(c) - b) <= 40;
}

TEST_F(PanelOpens, BackgroundShowsFourColouredQuarters) {
  RECT client;
  GetClientRect(app.panel(), &client);
  // Pending paints run first, so the screen holds the painted background when it is read.
  Pump(300);
  HDC screen = GetDC(0);
  struct Corner {
    int x, y, r, g, b;
    const char *name;
  };
  // The client rectangle starts at 0,0, so right and bottom are its width and height; each point
  // lies 3 pixels in from the edges, as w - 4 is 3 left of the last column, w - 1.
  const int w = client.right, h = client.bottom;
  const Corner corners[] = {
      {3, 3, 0, 255, 0, "green, top left"},
      {w - 4, 3, 255, 0, 0, "red, top right"},
      {3, h - 4, 0, 0, 255, "blue, bottom left"},
      {w - 4, h - 4, 255, 255, 0, "yellow, bottom right"},
  };
  for (const Corner &c : corners) {
    POINT pt = ClientPointOnScreen(app.panel(), c.x, c.y);
    // The pixel is read from the screen, so any window lying over the panel at that point would
    // change it.
    COLORREF colour = GetPixel(screen, pt.x, pt.y);
    EXPECT_TRUE(Near(colour, c.r, c.g, c.b)) << c.name << ": " << std::hex << colour;
  }
  ReleaseDC(0, screen);
}

// Enter and Escape reach the panel as IDOK and IDCANCEL through the dialog
// manager; neither closes it.
TEST_F(PanelOpens, EnterAndEscapeLeaveThePanelOpen) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  // The keys go to the focused window of the panel's thread, as a real keystroke would, or to the
  // panel itself when nothing has focus.
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(app.panel(), 0), &info));
  HWND focus = info.hwndFocus ? info.hwndFocus : app.panel();
  for (WPARAM key : {VK_RETURN, VK_ESCAPE, VK_RETURN, VK_ESCAPE}) {
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    // 0xC0000001 gives a repeat count of 1 and sets the previous-state and transition bits, as a
    // real key release carries.
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
    Pump(150);
  }
  EXPECT_TRUE(IsWindow(app.panel()));
  EXPECT_TRUE(IsWindowVisible(app.panel()));
}

TEST_F(PanelOpens, WmCloseEndsTheProcessWithExitCodeZero) {
  // Close hands back the process's exit code.
  EXPECT_EQ(app.Close(), 0u);
  EXPECT_FALSE(IsWindow(app.panel()));
}

// A panel that cannot be started, as from a folder the system cannot find:
// the failure says why in the system's words, not by a bare number.
TEST_F(PanelOpens, APanelThatCannotStartIsNamedInTheSystemsWords) {
  std::string path = BesideThisProgram("no-such-folder\\lumipane.exe");
  ChildProcess process;
  ::testing::AssertionResult started = process.Start(path.c_str(), "\"" + path + "\"");
  // The start must fail, and its message then carries the reason.
  ASSERT_FALSE(started);
  std::string said = started.message();
  std::string expected = "could not start \"" + path + "\": ";
  // rfind from position 0 returns 0 only when the message begins with expected.
  ASSERT_EQ(said.rfind(expected, 0), 0u) << said;
  std::string why = said.substr(expected.size());
  // Either message is accepted, as a missing folder may be reported as path not found or as file
  // not found.
  EXPECT_TRUE(why == SystemMessage(ERROR_PATH_NOT_FOUND) || why == SystemMessage(ERROR_FILE_NOT_FOUND))
      << why;
}

HWND FindAboutBox(HWND panel) {
  HWND box = 0;
  // Polls for a dialog captioned LUMIPANE that the panel owns; the owner check keeps another
  // window with the same caption from matching. Whatever the last poll found is returned, so
  // callers must check the result.
  WaitUntil([&] {
    box = FindWindowA("#32770", "LUMIPANE");
    return box && GetWindow(box, GW_OWNER) == panel;
  });
  return box;
}

std::string StaticTextOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    std::string text = TextOf(child);
    // The first Static child with text in z-order is returned, or an empty string if there is
    // none; the About text is one multi-line string.
    if (ClassOf(child) == "Static" && !text.empty()) return text;
  }
  return "";
}

TEST_F(PanelOpens, AboutBoxOpensFromTheSystemMenu) {
  PostMessageA(app.panel(), WM_SYSCOMMAND, IDM_ABOUT, 0);
  HWND box = FindAboutBox(app.panel());
  ASSERT_TRUE(box);
  EXPECT_NE(GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // Split on CRLF, the text gives six lines: the title with its credit, a blank, the version line,
  // a blank and two further lines.
  std::vector<std::string> lines = Split(StaticTextOf(box), "\r\n");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].rfind("Win32  API  demonstrator", 0), 0u) << lines[0];
  EXPECT_GT(lines[0].size(), strlen("Win32  API  demonstrator"));  // followed by the credit
  EXPECT_EQ(lines[1], "");
  EXPECT_NE(lines[2].find('('), std::string::npos);  // version date (first version)
  EXPECT_EQ(lines[3], "");
  EXPECT_FALSE(lines[4].empty());
  EXPECT_FALSE(lines[5].empty());
  // IDOK sent as WM_COMMAND ends the box as its button would; the box must then go away while the
  // panel stays open.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_TRUE(IsWindow(app.panel()));
}

}  // namespace

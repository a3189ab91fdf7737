// Dropped background pictures and the built-in one, inside the panel's
// process (a drop handle is only good in the process that made it).
#include "tests/windows/in_process.h"

#include <shellapi.h>
#include <shlobj.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "core/panel_state.h"
#include "borrow/utf8.h"
#include "tests/windows/files.h"
#include "tests/windows/object_count.h"

namespace {

const COLORREF A = RGB(250, 10, 10), B = RGB(10, 250, 10), C = RGB(10, 10, 250), D = RGB(240, 240, 20);

void Drop(const InProcessPanel &app, const std::vector<std::string> &paths) {
  SendMessageA(app.panel(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

// A drop as the user makes it with Control held: the panel's thread sees
// the key down when it takes the drop.
void DropWithControlHeld(const InProcessPanel &app, const std::string &file) {
  SetForegroundWindow(app.panel());
  Pump(200);
  HoldKey(VK_CONTROL, true);
  Pump(200);  // the panel's thread has seen the key
  PostMessageA(app.panel(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({file})), 0);
  Pump(300);
  HoldKey(VK_CONTROL, false);
}

bool Near(COLORREF c, COLORREF want) {
  return abs(GetRValue(c) - GetRValue(want)) <= 40 && abs(GetGValue(c) - GetGValue(want)) <= 40 &&
         abs(GetBValue(c) - GetBValue(want)) <= 40;
}

// The built-in picture's quarters: top left, top right, bottom left,
// bottom right.
const COLORREF kBuiltIn[4] = {RGB(0, 255, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0)};

// Whether the erased background is a 2 x 2 picture of these colours (top
// left, top right, bottom left, bottom right) stretched over the whole
// client area as it is now: its colours a few pixels inside the corners,
// where the smooth stretch leaves them pure, and nowhere in the right or
// bottom half does the picture start again, as a picture fitted to a
// smaller client area would.
::testing::AssertionResult Fitted(const InProcessPanel &app, const COLORREF (&quarters)[4]) {
  RECT client;
  GetClientRect(app.panel(), &client);
  PaintedPanel erased(app, WM_ERASEBKGND);
  const int w = client.right, h = client.bottom;
  const POINT corners[4] = {{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}};
  for (int i = 0; i < 4; ++i) {
    COLORREF seen = erased.at(corners[i].x, corners[i].y);
    if (!Near(seen, quarters[i]))
      return ::testing::AssertionFailure() << "at " << corners[i].x << "," << corners[i].y << " of a "
                                           << w << " x " << h << " client: " << std::hex << seen
                                           << " where " << quarters[i] << " is fitted";
  }
  for (int i = 1; i < w / 2; ++i) {
    const POINT again[2] = {{w / 2 + i, 3}, {3, h / 2 + i * h / w}};
    for (POINT p : again)
      if (Near(erased.at(p.x, p.y), quarters[0]))
        return ::testing::AssertionFailure() << "the picture starts again at " << p.x << "," << p.y << " of a "
                                             << w << " x " << h << " client";
  }
  return ::testing::AssertionSuccess();
}

// Whether the erased background repeats the 2 x 2 picture of these colours
// at its own size, up to the client area's far corner.
::testing::AssertionResult Tiled(const InProcessPanel &app, const COLORREF (&quarters)[4]) {
  RECT client;
  GetClientRect(app.panel(), &client);
  PaintedPanel erased(app, WM_ERASEBKGND);
  const int farX = (client.right - 2) & ~1, farY = (client.bottom - 2) & ~1;
  for (POINT origin : {POINT{0, 0}, POINT{farX, farY}})
    for (int i = 0; i < 4; ++i) {
      int x = origin.x + i % 2, y = origin.y + i / 2;
      if (erased.at(x, y) != quarters[i])
        return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << std::hex << erased.at(x, y)
                                             << " where the tile has " << quarters[i];
    }
  return ::testing::AssertionSuccess();
}

// A change of scale as Windows makes it for a per-monitor aware dialog: the
// panel takes the rectangle suggested for the new dpi (the dialog manager
// does so itself from Windows 10 1703 on), then is told of the new dpi.
// Returns once the panel has handled what it posted itself meanwhile.
void ChangeScale(const InProcessPanel &app, int numerator, int denominator) {
  HDC screen = GetDC(0);
  int dpi = MulDiv(GetDeviceCaps(screen, LOGPIXELSX), numerator, denominator);
  ReleaseDC(0, screen);
  RECT now;
  GetWindowRect(app.panel(), &now);
  RECT suggested = {now.left, now.top, now.left + MulDiv(now.right - now.left, numerator, denominator),
                    now.top + MulDiv(now.bottom - now.top, numerator, denominator)};
  SetWindowPos(app.panel(), 0, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(app.panel(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  QuietPanel settled(app);  // taken after everything the panel posted before it
}

using Background = InProcessTest;

TEST_F(Background, SmallBitmapTilesAtItsOwnSize) {
  std::string file = TestFolder() + "tile.bmp";
  WriteBytes(file, BitmapFileBytes(A, B, C, D));
  Drop(app, {file});
  PaintedPanel erased(app, WM_ERASEBKGND);
  EXPECT_EQ(erased.at(0, 0), A);
  EXPECT_EQ(erased.at(1, 0), B);
  EXPECT_EQ(erased.at(0, 1), C);
  EXPECT_EQ(erased.at(1, 1), D);
  EXPECT_EQ(erased.at(2, 2), A);  // repeated
  EXPECT_EQ(erased.at(101, 51), D);
}

TEST_F(Background, WithControlHeldTheBitmapIsStretched) {
  std::string file = TestFolder() + "stretch.bmp";
  WriteBytes(file, BitmapFileBytes(A, B, C, D));
  DropWithControlHeld(app, file);
  EXPECT_TRUE(Fitted(app, {A, B, C, D}));
}

TEST_F(Background, SeveralFilesUseTheFirst) {
  std::string first = TestFolder() + "first.bmp", second = TestFolder() + "second.bmp";
  WriteBytes(first, BitmapFileBytes(A, A, A, A));
  WriteBytes(second, BitmapFileBytes(B, B, B, B));
  Drop(app, {first, second});
  EXPECT_EQ(PaintedPanel(app, WM_ERASEBKGND).at(10, 10), A);
}

TEST_F(Background, DoubleClickBringsBackTheBuiltInPicture) {
  std::string file = TestFolder() + "plain.bmp";
  WriteBytes(file, BitmapFileBytes(A, A, A, A));
  Drop(app, {file});
  SetWindowPos(app.panel(), 0, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER);
  SendMessageA(app.panel(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(500, 400));
  EXPECT_TRUE(Fitted(app, kBuiltIn));  // fitted to the new size
}

// When the built-in picture cannot be loaded (here: the module the panel
// loads it from has no such resource), the background it has stays, alive
// and in the dialog class.
TEST_F(Background, DoubleClickThatCannotLoadKeepsTheBackground) {
  std::string file = TestFolder() + "kept.bmp";
  WriteBytes(file, BitmapFileBytes(A, A, A, A));
  Drop(app, {file});
  HBRUSH before = ClassBackground(app);
  HINSTANCE module = gPanel.hInstance;
  gPanel.hInstance = GetModuleHandleA("kernel32.dll");
  SendMessageA(app.panel(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(500, 400));
  gPanel.hInstance = module;
  EXPECT_EQ(ClassBackground(app), before);
  EXPECT_EQ(GetObjectType(before), static_cast<DWORD>(OBJ_BRUSH)) << "the kept brush was deleted";
  EXPECT_EQ(PaintedPanel(app, WM_ERASEBKGND).at(3, 3), A);
}

TEST_F(Background, BadDropsChangeNothing) {
  std::string dir = TestFolder();
  struct Bad {
    const char *what;
    std::string path;
    std::string bytes;  // written first unless empty and create is false
    bool create;
  };
  std::string good = BitmapFileBytes(A, B, C, D);
  std::string hugeHeader = good;
  LONG huge = 100000;
  memcpy(&hugeHeader[sizeof(BITMAPFILEHEADER) + 4], &huge, 4);  // width
  memcpy(&hugeHeader[sizeof(BITMAPFILEHEADER) + 8], &huge, 4);  // height
  // 8 bits per pixel name a colour table of 256 entries that the file does
  // not hold: the loader would read the colours from past its end.
  std::string shortColourTable = good;
  WORD eightBits = 8;
  memcpy(&shortColourTable[sizeof(BITMAPFILEHEADER) + 14], &eightBits, 2);
  // The longest path the buffer takes names a text file; one character more
  // would be cut, so a longer path is refused even where its first 259
  // characters name a good bitmap.
  std::string longName = dir + std::string(259 - dir.size() - 4, 'n') + ".bmp";
  std::string longText = dir + std::string(259 - dir.size() - 4, 't') + ".txt";
  const Bad bad[] = {
      {"text file", dir + "notes.txt", "just some text\r\n", true},
      {"zero bytes", dir + "empty.bmp", "", true},
      {"truncated", dir + "truncated.bmp", good.substr(0, 40), true},
      {"huge header", dir + "huge.bmp", hugeHeader, true},
      {"short colour table", dir + "short-colours.bmp", shortColourTable, true},
      {"missing", dir + "does-not-exist.bmp", "", false},
      {"259 characters, not a bitmap", longText, "text", true},
      {"longer than the buffer", longName + "-more-characters-past-the-limit.bmp", "", false},
  };
  WriteBytes(longName, good);
  ASSERT_EQ(GetFileAttributesW(Widen(longName).c_str()) == INVALID_FILE_ATTRIBUTES, false);
  unsigned objects = QuietCount(app).gdi;
  for (const Bad &b : bad) {
    HBRUSH before = ClassBackground(app);
    COLORREF corner = PaintedPanel(app, WM_ERASEBKGND).at(3, 3);
    if (b.create) WriteBytes(b.path, b.bytes);
    Drop(app, {b.path});
    EXPECT_EQ(ClassBackground(app), before) << b.what;
    EXPECT_EQ(PaintedPanel(app, WM_ERASEBKGND).at(3, 3), corner) << b.what;
  }
  EXPECT_EQ(QuietCount(app).gdi, objects);
  EXPECT_TRUE(IsWindow(app.panel()));
}

// The shell hands the names over in wide characters; a letter outside the
// ANSI code page (under Wine's English locale, 1252: Chinese and Greek)
// must reach the panel whole, in a folder's name as in the file's.
TEST_F(Background, NamesOutsideTheAnsiCodePage) {
  struct Case {
    const char *what;
    std::string folder;  // inside the tests' folder, made when missing
    std::string file;
    COLORREF quarters[4];
  };
  const Case cases[] = {
      {"folder", u8"\u56fe\u7247 \u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac\\", "a.bmp", {A, B, C, D}},
      {"file", "", u8"lumipane-\u80cc\u666f-\u0416.bmp", {D, C, B, A}},
  };
  for (const Case &c : cases) {
    std::string folder = TestFolder() + c.folder;
    CreateDirectoryW(Widen(folder).c_str(), 0);
    WriteBytes(folder + c.file, BitmapFileBytes(c.quarters[0], c.quarters[1], c.quarters[2], c.quarters[3]));
    Drop(app, {folder + c.file});
    EXPECT_TRUE(Tiled(app, c.quarters)) << c.what;
  }
  EXPECT_TRUE(IsWindow(app.panel()));
}

// A change of scale gives the panel another client size: a background
// stretched over the client area (the built-in picture, or a dropped one
// with Control held) is stretched over the new one; a dropped one without
// Control keeps tiling at its own size.
TEST_F(Background, ScaleChangeFitsAFittedBackgroundAgain) {
  std::string file = TestFolder() + "scaled.bmp";
  WriteBytes(file, BitmapFileBytes(A, B, C, D));
  struct Case {
    const char *what;
    void (*set)(const InProcessPanel &app, const std::string &file);
    const COLORREF (&quarters)[4];
    bool fitted;
  };
  static const COLORREF kDropped[4] = {A, B, C, D};
  const Case cases[] = {
      {"built-in picture", [](const InProcessPanel &app, const std::string &) {
         SendMessageA(app.panel(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
       }, kBuiltIn, true},
      {"dropped with Control", DropWithControlHeld, kDropped, true},
      {"dropped without Control", [](const InProcessPanel &app, const std::string &file) { Drop(app, {file}); },
       kDropped, false},
  };
  RECT start;
  GetWindowRect(app.panel(), &start);
  for (const Case &c : cases) {
    SetWindowPos(app.panel(), 0, start.left, start.top, start.right - start.left, start.bottom - start.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    c.set(app, file);
    ASSERT_TRUE(c.fitted ? Fitted(app, c.quarters) : Tiled(app, c.quarters)) << c.what << ", before";
    ChangeScale(app, 3, 2);
    EXPECT_TRUE(c.fitted ? Fitted(app, c.quarters) : Tiled(app, c.quarters)) << c.what << ", after";
  }
}

TEST_F(Background, DropsLeakNothing) {
  std::string file = TestFolder() + "again.bmp";
  WriteBytes(file, BitmapFileBytes(A, B, C, D));
  Drop(app, {file});
  unsigned objects = QuietCount(app).gdi;
  for (int i = 0; i < 20; ++i) {
    Drop(app, {file});
    SendMessageA(app.panel(), WM_LBUTTONDBLCLK, 0, 0);
  }
  Drop(app, {file});
  EXPECT_EQ(QuietCount(app).gdi, objects);
}

}  // namespace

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

bool Near(COLORREF c, COLORREF want) {
  return abs(GetRValue(c) - GetRValue(want)) <= 40 && abs(GetGValue(c) - GetGValue(want)) <= 40 &&
         abs(GetBValue(c) - GetBValue(want)) <= 40;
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
  SetForegroundWindow(app.panel());
  Pump(200);
  HoldKey(VK_CONTROL, true);
  Pump(200);  // the panel's thread has seen the key
  PostMessageA(app.panel(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({file})), 0);
  Pump(300);
  HoldKey(VK_CONTROL, false);
  RECT client;
  GetClientRect(app.panel(), &client);
  PaintedPanel erased(app, WM_ERASEBKGND);
  const int w = client.right, h = client.bottom;
  EXPECT_TRUE(Near(erased.at(3, 3), A)) << std::hex << erased.at(3, 3);
  EXPECT_TRUE(Near(erased.at(w - 4, 3), B)) << std::hex << erased.at(w - 4, 3);
  EXPECT_TRUE(Near(erased.at(3, h - 4), C)) << std::hex << erased.at(3, h - 4);
  EXPECT_TRUE(Near(erased.at(w - 4, h - 4), D)) << std::hex << erased.at(w - 4, h - 4);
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
  RECT client;
  GetClientRect(app.panel(), &client);
  PaintedPanel erased(app, WM_ERASEBKGND);
  const int w = client.right, h = client.bottom;  // fitted to the new size
  EXPECT_TRUE(Near(erased.at(3, 3), RGB(0, 255, 0))) << std::hex << erased.at(3, 3);
  EXPECT_TRUE(Near(erased.at(w - 4, 3), RGB(255, 0, 0))) << std::hex << erased.at(w - 4, 3);
  EXPECT_TRUE(Near(erased.at(3, h - 4), RGB(0, 0, 255))) << std::hex << erased.at(3, h - 4);
  EXPECT_TRUE(Near(erased.at(w - 4, h - 4), RGB(255, 255, 0))) << std::hex << erased.at(w - 4, h - 4);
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

TEST_F(Background, NameOutsideTheAnsiCodePage) {
  std::wstring name = L"lumipane-\u80cc\u666f-\u0416.bmp";
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  std::wstring path = std::wstring(dir) + L"lumipane-tests\\" + name;
  std::string bytes = BitmapFileBytes(A, A, A, A);
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, 0, CREATE_ALWAYS, 0, 0);
  DWORD written;
  ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, 0);
  CloseHandle(f);
  // The shell hands wide names over; the panel reads them as ANSI text.
  std::wstring names = path + L'\0' + L'\0';
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size() * 2);
  DROPFILES *drop = static_cast<DROPFILES *>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char *>(drop) + sizeof(DROPFILES), names.data(), names.size() * 2);
  GlobalUnlock(memory);
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, 0, 0, 0, &lossy);
  HBRUSH before = ClassBackground(app);
  SendMessageA(app.panel(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  if (lossy)  // the ANSI form names no file: nothing changes
    EXPECT_EQ(ClassBackground(app), before);
  else
    EXPECT_EQ(PaintedPanel(app, WM_ERASEBKGND).at(3, 3), A);
  EXPECT_TRUE(IsWindow(app.panel()));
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

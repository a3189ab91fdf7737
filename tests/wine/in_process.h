// The panel run on a thread of the test program itself, for what can only
// be seen from inside its process: its system menu, drops of files, and
// captures of windows that live in the same process.
#pragma once

#include "tests/wine/harness.h"

class InProcessPanel {
 public:
  ~InProcessPanel();
  bool Start();
  // Returns as soon as the panel exists, before its first tick.
  bool Launch();
  // WM_CLOSE; waits for the panel's thread and returns the dialog's result.
  INT_PTR Close();
  HWND panel() const { return panel_; }
  HWND Control(int id) const { return GetDlgItem(panel_, id); }
  std::string Report() const { return TextOf(Control(IDC_REPORT)); }
  bool PointAt(POINT pt) const { return ::PointAt(pt, [this] { return Report(); }); }

 private:
  static DWORD WINAPI Run(void *self);
  HANDLE thread_ = 0;
  HWND panel_ = 0;
  INT_PTR result_ = -1;
};

class InProcessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  InProcessPanel app;
};

// A memory DC that the panel paints into, as a print request hands it one
// (WM_PAINT: the picture view; WM_ERASEBKGND: the background), read back
// pixel by pixel. Whatever the panel leaves alone keeps kMarker.
class PaintedPanel {
 public:
  PaintedPanel(const InProcessPanel &app, UINT message);
  ~PaintedPanel();
  COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
  static constexpr COLORREF kMarker = RGB(1, 2, 3);

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

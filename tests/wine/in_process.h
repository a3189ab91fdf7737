// The panel run on a thread of the test program itself, for what can only
// be seen from inside its process: its system menu, drops of files, and
// captures of windows that live in the same process.
#pragma once

#include "tests/wine/harness.h"

class InProcessPanel : public PanelDriver {
 public:
  ~InProcessPanel();
  // Starts the panel and waits for its first report; a failure says how far
  // it got.
  ::testing::AssertionResult Start();
  // Returns as soon as the panel exists, before its first tick.
  bool Launch();
  // WM_CLOSE; waits for the panel's thread and returns the dialog's result.
  INT_PTR Close();
  // Waits for the panel's thread to end, pumping meanwhile; whether it did.
  bool WaitForEnd(DWORD timeoutMs) const;
  // WM_COMMAND from control id, as the control sends it.
  void Command(int id) const;

 private:
  static DWORD WINAPI Run(void *self);
  bool ThreadRunning() const;
  HANDLE thread_ = 0;
  INT_PTR result_ = -1;
};

// The brush the dialog class erases the panel's background with.
HBRUSH ClassBackground(const InProcessPanel &app);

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

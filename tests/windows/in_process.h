// The panel run on a thread of the test program itself, for what can only
// be seen from inside its process: its system menu, drops of files, and
// captures of windows that live in the same process.
#pragma once

#include "tests/windows/object_count.h"
#include "tests/windows/harness.h"

class InProcessPanel : public TestedPanel {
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

 private:
  static DWORD WINAPI Run(void *self);
  bool ThreadRunning() const;
  HANDLE thread_ = 0;
  INT_PTR result_ = -1;
};

// The brush the dialog class erases the panel's background with.
HBRUSH ClassBackground(const InProcessPanel &app);

// Holds the panel's thread still between two of its messages for as long as
// it lives: no tick runs and no repaint happens meanwhile, so that a count
// of the process's objects never catches the panel half-way through making
// and freeing its own. Nothing may be sent to the panel while it is held.
class QuietPanel {
 public:
  explicit QuietPanel(const InProcessPanel &app);
  ~QuietPanel();
  QuietPanel(const QuietPanel &) = delete;
  QuietPanel &operator=(const QuietPanel &) = delete;

 private:
  static LRESULT CALLBACK HoldHook(int code, WPARAM wParam, LPARAM lParam);
  HHOOK hook_ = 0;
};

// Both counts, once the messages of the last 300 ms have been handled,
// taken while the panel is held quiet.
Counts QuietCount(const InProcessPanel &app);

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

/*
 * Runs the panel's dialog on a thread of this test program and gives tests ways to drive it.
 * Launch resets gPanel, starts RunPanel and finds the dialog by caption. Close posts WM_CLOSE and
 * collects its result. QuietPanel parks the panel's thread inside a posted message, so counts and
 * edits of gPanel happen between ticks. PaintedPanel hands the panel a marker-filled memory DC to
 * paint into.
 */
#include "tests/windows/in_process.h"

#include "core/panel_state.h"
#include "panel/panel.h"

InProcessPanel::~InProcessPanel() {
  // A panel still running is closed first, so its thread does not outlive this object.
  if (thread_) {
    if (ThreadRunning()) Close();
    CloseHandle(thread_);
  }
}

DWORD WINAPI InProcessPanel::Run(void *self) {
  static_cast<InProcessPanel *>(self)->result_ = RunPanel(GetModuleHandleA(0));
  return 0;
}

bool InProcessPanel::Launch() {
  gPanel = PanelState();  // each run starts from the program's defaults
  thread_ = CreateThread(0, 0, Run, this, 0, 0);
  std::string caption = std::to_string(GetCurrentProcessId()) + " - LUMIPANE";
  // The caption carries this process's id, so a panel of another process is never taken; panel_ is
  // set by each attempt and stays 0 if none appears.
  auto found = [&] { return (panel_ = FindWindowA("#32770", caption.c_str())) != 0; };
  // Subtracting DWORD tick counts stays correct when GetTickCount wraps around.
  for (DWORD start = GetTickCount(); !found() && GetTickCount() - start < 10000;) Sleep(1);
  return panel_ != 0;
}

::testing::AssertionResult InProcessPanel::Start() {
  DWORD start = GetTickCount();
  if (!Launch())
    return ::testing::AssertionFailure() << "no panel window after " << GetTickCount() - start
                                         << " ms; its thread " << (ThreadRunning() ? "is still running" : "has ended");
  if (!WaitUntil([&] { return !Report().empty(); }, 10000))
    return ::testing::AssertionFailure() << "the panel showed no report after "
                                         << GetTickCount() - start << " ms";
  return ::testing::AssertionSuccess();
}

bool InProcessPanel::ThreadRunning() const {
  // A zero-length wait that times out means the thread handle is not yet signalled, so the thread
  // has not ended.
  return thread_ && WaitForSingleObject(thread_, 0) == WAIT_TIMEOUT;
}

INT_PTR InProcessPanel::Close() {
  PostMessageA(panel_, WM_CLOSE, 0, 0);
  WaitForEnd(10000);
  // If the thread has not ended within 10 s, this is still the -1 that result_ starts with.
  return result_;
}

bool InProcessPanel::WaitForEnd(DWORD timeoutMs) const {
  return WaitUntil([&] { return !ThreadRunning(); }, timeoutMs);
}

HBRUSH ClassBackground(const InProcessPanel &app) {
  return reinterpret_cast<HBRUSH>(GetClassLongPtrA(app.panel(), GCLP_HBRBACKGROUND));
}

namespace {

// The hold is a message posted to the panel: the dialog's own loop takes it
// only between two messages it has finished, never inside a tick.
const UINT kHoldMessage = RegisterWindowMessageA("LumipaneTestHold");
// Auto-reset events: each SetEvent lets one wait through.
HANDLE gHeld = CreateEventA(0, FALSE, FALSE, 0);     // the panel's thread waits
HANDLE gRelease = CreateEventA(0, FALSE, FALSE, 0);  // and may go on

}  // namespace

LRESULT CALLBACK QuietPanel::HoldHook(int code, WPARAM wParam, LPARAM lParam) {
  MSG *msg = reinterpret_cast<MSG *>(lParam);
  // Only a message being removed from the queue holds the thread, not a peek that leaves it
  // queued.
  if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == kHoldMessage) {
    // Turned into WM_NULL so that, after the hook returns, the dialog does nothing with it.
    msg->message = WM_NULL;
    SetEvent(gHeld);
    // Blocks the panel's thread until the destructor sets gRelease.
    WaitForSingleObject(gRelease, INFINITE);
  }
  return CallNextHookEx(0, code, wParam, lParam);
}

QuietPanel::QuietPanel(const InProcessPanel &app) {
  // Clears any signal a previous hold left behind, so the wait below sees only this hold.
  ResetEvent(gHeld);
  ResetEvent(gRelease);
  // Hooks only the thread that owns the panel's window; the hook procedure is in this process,
  // where the panel also runs.
  hook_ = SetWindowsHookExA(WH_GETMESSAGE, HoldHook, 0, GetWindowThreadProcessId(app.panel(), 0));
  EXPECT_TRUE(hook_) << "no hook on the panel's thread";
  PostMessageA(app.panel(), kHoldMessage, 0, 0);
  // Pumping: a tick under way may be waiting for this thread's windows.
  EXPECT_TRUE(WaitUntil([] { return WaitForSingleObject(gHeld, 0) == WAIT_OBJECT_0; }, 10000))
      << "the panel's thread did not come to a halt";
}

QuietPanel::~QuietPanel() {
  // Release comes first, so the thread parked in HoldHook leaves it and goes on before the hook is
  // removed.
  SetEvent(gRelease);
  UnhookWindowsHookEx(hook_);
}

Counts QuietCount(const InProcessPanel &app) {
  Pump(300);
  QuietPanel quiet(app);
  // Both counts are taken before quiet is destroyed, so the panel stays held across them.
  return Counts{CountGdiObjects(), CountUserObjects()};
}

void InProcessTest::SetUp() { ASSERT_TRUE(app.Start()); }

void InProcessTest::TearDown() {
  // Only when Launch found a window; a dialog closed normally is expected to return 0.
  if (app.panel()) EXPECT_EQ(app.Close(), 0);
}

PaintedPanel::PaintedPanel(const InProcessPanel &app, UINT message) {
  HDC screen = GetDC(0);
  dc_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, 1400, 1000);
  ReleaseDC(0, screen);
  old_ = SelectObject(dc_, bitmap_);
  RECT all = {0, 0, 1400, 1000};
  HBRUSH marker = CreateSolidBrush(kMarker);
  FillRect(dc_, &all, marker);
  DeleteObject(marker);
  // SendMessage returns only after the panel has handled the message, so the bitmap holds its
  // painting when the constructor ends.
  SendMessageA(app.panel(), message, reinterpret_cast<WPARAM>(dc_), 0);
}

PaintedPanel::~PaintedPanel() {
  // The bitmap is selected back out first, because a bitmap still selected into a DC cannot be
  // deleted.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

// LUMIPANE's panel driven from another program as its user drives it:
// through its controls, its tick and its report. The atlas and the tests
// drive it so; each passes its own bounds, and says what a failure means.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// A window's handle as the report's reader takes it; the report shows its
// low 32 bits, which are its value on 64-bit Windows too.
unsigned long HandleValue(HWND window);

class PanelDriver {
 public:
  explicit PanelDriver(HWND panel = 0) : panel_(panel) {}
  HWND panel() const { return panel_; }
  HWND Control(int id) const { return GetDlgItem(panel_, id); }
  // The report box's text as it is now ("" before the first tick).
  std::string Report() const;
  // One tick run at once, by the timer's own message; false where the
  // panel did not take it within timeoutMs. It is handled at once unless a
  // tick is under way, which then reads what was done before its end.
  bool Tick(DWORD timeoutMs) const;
  // The report made after everything done so far: one tick run at once,
  // then the report read until it stayed the same for stableMs. Without
  // that tick a report that no tick has yet remade would pass for steady,
  // as it does whenever the timer's next tick is further off than stableMs
  // (the panel's ticks stretch under load). Past withinMs, or once the user
  // asks the run to stop, the report is taken as it is; why then says
  // which (a tick not taken, or a report that kept changing).
  std::string SettledReport(DWORD stableMs, DWORD withinMs, std::string *why = 0) const;
  // The cursor placed at pt until the report shows it there, within
  // timeoutMs. It is placed again at every look: Wine may put it back where
  // the X pointer was when a window appears.
  bool PointAt(POINT pt, DWORD timeoutMs) const;
  // Whether the report names window as its target now.
  bool NamesTarget(HWND window) const;
  // A check box's state set as the program sets it, without a notification.
  bool SetChecked(int id, bool checked, DWORD timeoutMs) const;
  // What a button tells the panel when it is clicked, without the control's
  // own state changing first; false when the panel had not run the command
  // within timeoutMs (it is then blocked on something). BM_CLICK itself may
  // come to nothing while the panel is not the active window.
  bool Command(int id, DWORD timeoutMs) const;
  // Whether the panel answers a message within timeoutMs.
  bool Answers(DWORD timeoutMs) const;

 protected:
  HWND panel_;
};

// The panel's window once the process shows it (captioned "<pid> - LUMIPANE")
// and its first report, each within its bound; 0, why saying how far it
// got, where it did not.
HWND AwaitPanel(const PROCESS_INFORMATION &process, DWORD showsMs, DWORD firstReportMs,
                std::string *why);

/*
 * PanelDriver sends the panel messages with a timeout, so a blocked panel cannot hang the driver,
 * and reads its report box's text for the probe's report reader to interpret. SettledReport and
 * PointAt pump and poll the report until it holds still or shows the expected cursor. AwaitPanel
 * finds a new panel by its process-id caption and waits for its first report. When it fails, it
 * says how far it got.
 */
#include "borrow/panel_driver.h"

#include "borrow/waits.h"
#include "borrow/window_text.h"
#include "core/ids.h"
#include "probe/report_reader.h"

namespace {

// The pumping between two reads of the report while it settles.
const DWORD kReportReadStepMs = 50;

bool Sent(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
  DWORD_PTR answer = 0;
  // A zero return means the send timed out or failed; the panel's answer itself is ignored.
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &answer) != 0;
}

}  // namespace

unsigned long HandleValue(HWND window) {
  // Passing through UINT_PTR to unsigned long keeps the low 32 bits, as the report shows them.
  return static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window));
}

std::string PanelDriver::Report() const { return TextOf(Control(IDC_REPORT)); }

bool PanelDriver::Tick(DWORD timeoutMs) const {
  return Sent(panel_, WM_TIMER, IDT_PROBE, 0, timeoutMs);
}

std::string PanelDriver::SettledReport(DWORD stableMs, DWORD withinMs, std::string *why) const {
  if (!Tick(withinMs) && why)
    *why = "the panel did not take a tick within " + std::to_string(withinMs) + " ms";
  std::string last = Report();
  // since is reset at each change and start never is, so stableMs counts from the last change and
  // withinMs from the tick. With stableMs 300 and withinMs 2000, a change at 1800 ms cannot settle
  // before 2100, so the loop stops at 2000 and sets why.
  DWORD since = GetTickCount(), start = since;
  while (GetTickCount() - since < stableMs && !StopAsked()) {
    if (GetTickCount() - start >= withinMs) {
      if (why)
        *why = "the report did not stay the same for " + std::to_string(stableMs) + " ms within " +
               std::to_string(withinMs) + " ms";
      break;
    }
    Pump(kReportReadStepMs);
    std::string now = Report();
    if (now != last) {
      last = now;
      since = GetTickCount();
    }
  }
  return last;
}

bool PanelDriver::PointAt(POINT pt, DWORD timeoutMs) const {
  return WaitUntil([&] {
    // The cursor is placed before each look, since WaitUntil calls this again on every attempt.
    PlaceCursor(pt);
    return ReportShowsCursorAt(Report(), pt.x, pt.y);
  }, timeoutMs);
}

bool PanelDriver::NamesTarget(HWND window) const {
  return ReportNamesTarget(Report(), HandleValue(window));
}

bool PanelDriver::SetChecked(int id, bool checked, DWORD timeoutMs) const {
  return Sent(Control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0, timeoutMs);
}

bool PanelDriver::Command(int id, DWORD timeoutMs) const {
  return Sent(panel_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)),
              timeoutMs);
}

bool PanelDriver::Answers(DWORD timeoutMs) const { return Sent(panel_, WM_NULL, 0, 0, timeoutMs); }

HWND AwaitPanel(const PROCESS_INFORMATION &process, DWORD showsMs, DWORD firstReportMs,
                std::string *why) {
  std::string caption = std::to_string(process.dwProcessId) + " - LUMIPANE";
  HWND window = 0;
  DWORD start = GetTickCount();
  WaitUntil([&] {
    window = FindTopLevel(caption);
    // A process that has already exited ends the wait at once instead of waiting out showsMs.
    return window != 0 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
  }, showsMs);
  if (window && WaitUntil([&] { return !PanelDriver(window).Report().empty(); }, firstReportMs))
    return window;
  DWORD code = STILL_ACTIVE;
  // code stays STILL_ACTIVE while the process runs, which lets the message tell a running process
  // from an exit code.
  GetExitCodeProcess(process.hProcess, &code);
  *why = window ? std::string("the panel showed no report")
                : "the panel showed no window captioned \"" + caption + "\"";
  *why += " after " + std::to_string(GetTickCount() - start) + " ms; ";
  *why += code == STILL_ACTIVE ? std::string("the process is still running")
                               : "the process exited with code " + std::to_string(code);
  return 0;
}

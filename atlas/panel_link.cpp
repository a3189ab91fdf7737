#include "atlas/panel_link.h"

#include <stdio.h>

#include "atlas/desktop.h"
#include "atlas/processes.h"
#include "atlas/waits.h"
#include "atlas/watch.h"
#include "core/ids.h"

namespace {

// The report's line, "" past its end.
std::string LineOf(const std::string &report, int index) {
  size_t begin = 0;
  for (int i = 0; i < index; ++i) {
    begin = report.find("\r\n", begin);
    if (begin == std::string::npos) return "";
    begin += 2;
  }
  return report.substr(begin, report.find("\r\n", begin) - begin);
}

void EndProcess(PROCESS_INFORMATION *process) {
  if (WaitForSingleObject(process->hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process->hProcess, 99);
    WaitPumping(process->hProcess, kProcessEndsMs);
  }
  CloseHandle(process->hThread);
  CloseHandle(process->hProcess);
  *process = PROCESS_INFORMATION();
}

std::string PanelSilence() {
  return "the panel stopped answering (it took no message within " +
         std::to_string(kControlSetMs / 1000) + " s)";
}

// How pinning failed at a step: on a panel that no longer answers, as
// every read of its report then comes back empty, or at that step.
Pinned PinFailure(const PanelLink &panel, const std::string &step, std::string *why) {
  bool answers = StopAsked() || PanelAnswers(panel, kControlSetMs);
  *why = answers ? step : PanelSilence();
  return answers ? Pinned::kNo : Pinned::kPanelSilent;
}

}  // namespace

std::string PanelPath() { return BesideThisProgram("lumipane.exe"); }

bool StartPanel(PanelLink *panel, std::string *why) {
  std::string path = PanelPath();
  if (!StartKeptProcess("\"" + path + "\"", &panel->process)) {
    *why = "the panel " + path + " could not be started: " + SystemMessage(GetLastError());
    return false;
  }
  // The panel's caption names its process; a 32-bit panel started under
  // emulation takes long to show.
  std::string caption = std::to_string(panel->process.dwProcessId) + " - LUMIPANE";
  bool shown = WaitUntil([&] {
    panel->window = FindTopLevel(caption);
    return panel->window != 0 || WaitForSingleObject(panel->process.hProcess, 0) == WAIT_OBJECT_0;
  }, kWindowShowsMs);
  if (shown && panel->window &&
      WaitUntil([&] { return !PanelReport(*panel).empty(); }, kFirstReportMs))
    return true;
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(panel->process.hProcess, &code);
  *why = !panel->window ? "the panel showed no window captioned \"" + caption + "\""
                        : std::string("the panel showed no report");
  *why += code == STILL_ACTIVE ? "; it was ended" : "; it exited with code " + std::to_string(code);
  EndProcess(&panel->process);
  panel->window = 0;
  return false;
}

DWORD ClosePanel(PanelLink *panel) {
  if (!panel->process.hProcess) return 0;
  PostMessageA(panel->window, WM_CLOSE, 0, 0);
  WaitPumping(panel->process.hProcess, kPanelClosesMs);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(panel->process.hProcess, &code);
  EndProcess(&panel->process);
  panel->window = 0;
  return code;
}

std::string PanelReport(const PanelLink &panel) {
  return TextOf(GetDlgItem(panel.window, IDC_REPORT));
}

std::string SettledReport(const PanelLink &panel) {
  // The tick's own message, handled at once unless a tick is under way.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(panel.window, WM_TIMER, IDT_PROBE, 0, SMTO_NORMAL, kTickAnswerMs, &ignored);
  std::string last = PanelReport(panel);
  DWORD since = GetTickCount(), start = since;
  while (GetTickCount() - since < kReportSettledMs &&
         GetTickCount() - start < kReportSettlesWithinMs && !StopAsked()) {
    Pump(kReportReadStepMs);
    std::string now = PanelReport(panel);
    if (now != last) {
      last = now;
      since = GetTickCount();
    }
  }
  return last;
}

std::string ReportedValue(const PanelLink &panel) {
  std::string line = LineOf(SettledReport(panel), 2);
  line = line.substr(0, line.find("    a:"));
  size_t colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

bool PointPanelAt(const PanelLink &panel, POINT pt) {
  std::string shown = " pt: " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " ";
  // Set again while waiting: Wine may put the cursor back where the X
  // pointer was when a window appears.
  return WaitUntil([&] {
    PlaceCursor(pt);
    return PanelReport(panel).rfind(shown, 0) == 0;
  }, kCursorShownMs);
}

bool PinPanel(const PanelLink &panel, bool pinned) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(GetDlgItem(panel.window, IDC_HWND_FIXED), BM_SETCHECK,
                             pinned ? BST_CHECKED : BST_UNCHECKED, 0, SMTO_NORMAL, kControlSetMs,
                             &answer) != 0;
}

Pinned PinTarget(const PanelLink &panel, HWND target, POINT pinAt, POINT rest, std::string *why) {
  if (!PinPanel(panel, false)) {
    *why = PanelSilence();
    return Pinned::kPanelSilent;
  }
  if (!PointPanelAt(panel, pinAt))
    return PinFailure(panel, "the report did not show the cursor at the target", why);
  char handle[32];
  snprintf(handle, sizeof handle, " hw:  %08lX",
           static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(target)));
  if (!WaitUntil([&] { return PanelReport(panel).find(handle) != std::string::npos; },
                 kTargetNamedMs))
    return PinFailure(panel, std::string("the report did not name the target (") + handle + ")", why);
  if (!PinPanel(panel, true)) {
    *why = PanelSilence();
    return Pinned::kPanelSilent;
  }
  if (PointPanelAt(panel, rest)) return Pinned::kYes;
  return PinFailure(panel, "the report did not show the cursor at rest", why);
}

bool ClickControl(const PanelLink &panel, int id, DWORD timeoutMs) {
  // What the button tells the panel when it is clicked. BM_CLICK itself
  // may come to nothing while the panel is not the active window.
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(panel.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(panel.window, id)), SMTO_NORMAL,
                             timeoutMs, &answer) != 0;
}

bool PanelAnswers(const PanelLink &panel, DWORD timeoutMs) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(panel.window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer) != 0;
}

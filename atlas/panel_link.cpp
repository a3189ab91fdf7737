#include "atlas/panel_link.h"

#include "atlas/waits.h"
#include "borrow/error_words.h"
#include "borrow/files.h"
#include "borrow/kept_processes.h"
#include "borrow/waits.h"
#include "core/ids.h"
#include "probe/report_reader.h"

namespace {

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
  bool answers = StopAsked() || panel.driver.Answers(kControlSetMs);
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
  panel->driver = PanelDriver(AwaitPanel(panel->process, kWindowShowsMs, kFirstReportMs, why));
  if (panel->driver.panel()) return true;
  EndProcess(&panel->process);
  return false;
}

DWORD ClosePanel(PanelLink *panel) {
  if (!panel->process.hProcess) return 0;
  PostMessageA(panel->driver.panel(), WM_CLOSE, 0, 0);
  WaitPumping(panel->process.hProcess, kPanelClosesMs);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(panel->process.hProcess, &code);
  EndProcess(&panel->process);
  panel->driver = PanelDriver();
  return code;
}

std::string ReportedValue(const PanelLink &panel) {
  return ReportedResult(panel.driver.SettledReport(kReportSettledMs, kReportSettlesWithinMs));
}

bool PinPanel(const PanelLink &panel, bool pinned) {
  return panel.driver.SetChecked(IDC_HWND_FIXED, pinned, kControlSetMs);
}

Pinned PinTarget(const PanelLink &panel, HWND target, POINT pinAt, POINT rest, std::string *why) {
  if (!PinPanel(panel, false)) {
    *why = PanelSilence();
    return Pinned::kPanelSilent;
  }
  if (!panel.driver.PointAt(pinAt, kCursorShownMs))
    return PinFailure(panel, "the report did not show the cursor at the target", why);
  if (!WaitUntil([&] { return panel.driver.NamesTarget(target); }, kTargetNamedMs))
    return PinFailure(
        panel, "the report did not name the target (" + TargetField(HandleValue(target)) + ")", why);
  if (!PinPanel(panel, true)) {
    *why = PanelSilence();
    return Pinned::kPanelSilent;
  }
  if (panel.driver.PointAt(rest, kCursorShownMs)) return Pinned::kYes;
  return PinFailure(panel, "the report did not show the cursor at rest", why);
}

// Gathering the facts about the target into a snapshot, once a tick; the
// report made of it is published only when it changed.
#include "probe/refresh.h"

#include <string.h>

#include "core/panel_state.h"
#include "platform/dpi.h"
#include "probe/own_space.h"
#include "probe/publish.h"
#include "probe/region.h"
#include "probe/report.h"
#include "probe/ring.h"
#include "target/styles.h"

namespace {

// The only two messages sent to the target on a tick carry a time-out, so a
// hung target costs at most their sum per tick.
const UINT kGetTextTimeoutMs = 500;
const UINT kHitTestTimeoutMs = 200;

// A window that is destroyed after the enumeration listed it (tooltips and
// notifications come and go all the time) has no rectangle to read: it is
// not under the cursor.
BOOL CALLBACK ZOrderCensusProc(HWND window, LPARAM) {
  RECT rc;
  if (GetWindowRect(window, &rc) && PtInRect(&rc, gPanel.ptCursor)) ++gPanel.zCount;
  if (window == gPanel.hwndTarget) gPanel.zRank = gPanel.zCount;
  return TRUE;
}

// A failed or unanswered call leaves an empty text, never one left over
// from another window.
void ReadClassName(HWND target, char (&name)[TEXT_SIZE]) {
  if (!GetClassNameA(target, name, TEXT_SIZE - 1)) name[0] = '\0';
}

// A send that fails tells by its error whether the window did not answer
// in time or the system refused to ask it; the error is cleared first, so
// that no earlier call's is taken for the send's.
void ReadWindowText(HWND target, ProbeSnapshot &s) {
  DWORD_PTR length = 0;
  SetLastError(0);
  bool answered = SendMessageTimeoutA(target, WM_GETTEXT, TEXT_SIZE - 1,
                                      reinterpret_cast<LPARAM>(s.windowText), SMTO_ABORTIFHUNG,
                                      kGetTextTimeoutMs, &length) != 0;
  s.windowTextAnswer = AnswerOf(answered, GetLastError());
  if (!answered) length = 0;
  s.windowText[length < TEXT_SIZE - 1 ? length : TEXT_SIZE - 1] = '\0';
}


// GetGuiResources needs no more than the right to query limited information;
// systems that do not know that right get the plain query right.
void ReadObjectCounts(HWND target, ProbeSnapshot &s) {
  DWORD processId = 0;
  GetWindowThreadProcessId(target, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  s.userObjects = GetGuiResources(process, GR_USEROBJECTS);
  s.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
  if (process) CloseHandle(process);
}

LPARAM PointParam(POINT pt) {
  return static_cast<LPARAM>((static_cast<DWORD>(pt.y) << 16) + (static_cast<DWORD>(pt.x) & 0xFFFF));
}

// Both hit tests at the cursor, in the space each is answered in. The
// system hands a sent WM_NCHITTEST's point over as it is, and the target
// tests it against its rectangle as its own thread sees it, so the target
// is asked at the cursor mapped into its own DPI space. The default
// procedure runs on the panel's thread and tests against the rectangle as
// that thread sees it: in the target's space where the thread can enter
// it, in physical pixels where it cannot.
void ReadHitTests(HWND target, const RECT &rcWindow, const RECT &rcOwn, ProbeSnapshot &s) {
  POINT offset = OffsetInOwnSpace(gPanel.ptCursor, rcWindow, rcOwn);
  POINT own = {rcOwn.left + offset.x, rcOwn.top + offset.y};
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(target);
  s.hitDefault = static_cast<LONG>(
      DefWindowProcA(target, WM_NCHITTEST, 0, PointParam(previous ? own : gPanel.ptCursor)));
  LeaveDpiSpace(previous);
  DWORD_PTR answer = 0;
  SetLastError(0);
  bool answered = SendMessageTimeoutA(target, WM_NCHITTEST, 0, PointParam(own), SMTO_ABORTIFHUNG,
                                      kHitTestTimeoutMs, &answer) != 0;
  s.hitTargetAnswer = AnswerOf(answered, GetLastError());
  s.hitTarget = static_cast<LONG>(answer);
}

}  // namespace

void ZOrderCensus() {
  gPanel.zRank = 0;
  gPanel.zCount = 0;
  EnumChildWindows(GetDesktopWindow(), ZOrderCensusProc, 0);
}

void RefreshReport(HWND target, const RECT &rcWindow, const RECT &rcOwn) {
  ProbeSnapshot s = {};  // what a failed call leaves: zeros
  ZOrderCensus();
  SyncStyleChecks(target);
  ReadClassName(target, s.className);
  ReadWindowText(target, s);
  RECT rcClient = {0, 0, 0, 0};
  GetClientRect(target, &rcClient);
  MapWindowPoints(target, 0, reinterpret_cast<POINT *>(&rcClient), 2);
  s.edges.left = rcClient.left - rcWindow.left;
  s.edges.top = rcClient.top - rcWindow.top;
  s.edges.right = rcClient.right - rcWindow.right;
  s.edges.bottom = rcClient.bottom - rcWindow.bottom;
  ReadObjectCounts(target, s);
  ReadHitTests(target, rcWindow, rcOwn, s);
  s.inRect = PtInRect(&rcWindow, gPanel.ptCursor);
  s.inRegion = ReadRegion(target) ? InReadRegion(gPanel.ptCursor, rcWindow, rcOwn) : -1;
  GetDCOrgEx(gPanel.hdcTargetClient, &s.dcOrigin);
  // The whole window in its own DPI space, where its DC is addressed.
  RECT rcWhole = {0, 0, rcOwn.right - rcOwn.left, rcOwn.bottom - rcOwn.top};
  s.rectVisible = RectVisible(gPanel.hdcTargetWindow, &rcWhole);
  s.controlId = static_cast<DWORD>(GetWindowLongPtrA(target, GWLP_ID));
  s.ptCursor = gPanel.ptCursor;
  s.crScreen = gPanel.crScreen;
  s.crCaptureBlt = gPanel.crCaptureBlt;
  s.crTargetDc = gPanel.crTargetDc;
  s.ptPicture = gPanel.ptPicture;
  s.lastResult = gPanel.lastResult;
  s.refusal = gPanel.lastRefusal;
  memcpy(s.refusalWords, gPanel.refusalWords, sizeof s.refusalWords);
  s.alpha = gPanel.alpha;
  s.hwndTarget = HandleValue(target);
  s.zRank = gPanel.zRank;
  s.zCount = gPanel.zCount;
  char text[REPORT_SIZE];
  BuildReport(s, text);
  if (TakeIfChanged(text, gPanel.reportPrev))
    PublishReport(text, rcWindow);
  else
    KeepFrameAround(rcWindow);
}

// The system's words, in the user's language, are read here once rather
// than at every tick that reports them.
void KeepRefusal(DWORD lastError) {
  gPanel.lastRefusal = RefusalOf(lastError);
  if (!gPanel.lastRefusal ||
      !FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0,
                      gPanel.lastRefusal, 0, gPanel.refusalWords, TEXT_SIZE, 0))
    gPanel.refusalWords[0] = '\0';
}

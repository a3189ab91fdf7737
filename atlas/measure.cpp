#include "atlas/measure.h"

#include "atlas/waits.h"
#include "borrow/clipboard.h"
#include "borrow/waits.h"
#include "borrow/watch.h"
#include "core/ids.h"

const AtlasMethod kMethods[] = {
    {IDC_BITBLT, "bitblt", "BitBlt"},
    {IDC_BITBLT_CAPTUREBLT, "captureblt", "BitBlt+CAPTUREBLT"},
    {IDC_WM_PRINT, "wm-print", "WM_PRINT"},
    {IDC_PRINTWINDOW, "printwindow", "PrintWindow"},
    {IDC_PRINTWINDOW_M, "printwindow-m", "PrintWindow_M"},
    {IDC_ALPHAPRINTWINDOW, "alphaprintwindow", "AlphaPrintWindow"},
};
const size_t kMethodCount = sizeof kMethods / sizeof kMethods[0];

namespace {

// What the display showed, once two reads in a row agree: the scene has
// finished painting. Empty when it never settled or could not be read.
AtlasPicture SettledDisplay(const DisplaySource &source, RECT rc) {
  AtlasPicture last = DisplayArea(source, rc);
  for (int read = 0; read < 20 && !last.empty() && !StopAsked(); ++read) {
    Pump(kDisplayReadStepMs);
    AtlasPicture now = DisplayArea(source, rc);
    if (now.pixels == last.pixels) return now;
    last = now;
  }
  return AtlasPicture();
}

double MillisecondsSince(LARGE_INTEGER start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

// Where the cursor rests while the panel works: at the foot of the main
// monitor's work area, halfway across, clear of the panel and of every
// scene, which lie higher or further to the sides.
POINT CursorRest() {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return POINT{(work.left + work.right) / 2, work.bottom - 20};
}

void EmptyTheClipboard() {
  if (!OpenTheClipboard(0)) return;
  EmptyClipboard();
  CloseClipboard();
}

// The bitmap on the clipboard, where it was put there after sequence (the
// clipboard's sequence number before the click); another program that
// held the clipboard may have kept it from being emptied.
AtlasPicture ClipboardBitmapSince(DWORD sequence) {
  AtlasPicture picture;
  if (GetClipboardSequenceNumber() == sequence || !OpenTheClipboard(0)) return picture;
  picture = PixelsOf(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)));
  CloseClipboard();
  return picture;
}

AtlasCell NewCell(const AtlasTarget &target, const AtlasMethod &method) {
  AtlasCell cell;
  cell.target = target.name;
  cell.targetTitle = target.title;
  cell.method = method.name;
  cell.methodTitle = method.title;
  return cell;
}

// One click on the method's button with the scene pinned. A click that
// blocks is freed by ending the scene's process, which the next cell then
// makes anew. The verdict compares only the target's visible frame: what
// the display shows in invisible resize borders is what lies behind them.
// False when the target was gone before the click.
bool MeasureCell(const PanelLink &panel, Scene *scene, const AtlasMethod &method,
                 const DisplaySource &source, AtlasCell *cell, AtlasPicture *display,
                 AtlasPicture *capture) {
  RECT rc;
  if (!GetWindowRect(scene->target, &rc)) return false;
  RECT frame = VisibleFrame(scene->target, rc);
  cell->targetWidth = rc.right - rc.left;
  cell->targetHeight = rc.bottom - rc.top;
  cell->frameWidth = frame.right - frame.left;
  cell->frameHeight = frame.bottom - frame.top;
  EmptyTheClipboard();
  *display = SettledDisplay(source, rc);
  cell->displayRead = !display->empty();
  LeaveOutBeyond(display, ScreenRectOf(rc), {ScreenRectOf(frame)});

  DWORD sequence = GetClipboardSequenceNumber();
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  cell->blocked = !panel.driver.Command(method.id, kClickBlockedMs);
  cell->ms = MillisecondsSince(start);
  if (cell->blocked) {
    EndSceneNow(scene);
    WaitUntil([&] { return panel.driver.Answers(kPanelAnswerMs); }, kPanelFreedMs);
  }
  cell->rv = ReportedValue(panel);
  *capture = ClipboardBitmapSince(sequence);
  cell->present = !capture->empty();
  cell->width = capture->width;
  cell->height = capture->height;
  if (cell->present && cell->displayRead) cell->judgement = Judge(capture->view(), display->view());
  if (cell->blocked) EndScene(scene);
  return true;
}

// The target's scene made anew, checked to lie uncovered at its pin point,
// pinned, and told to stop answering where that is its kind. Where it
// could not be, why says so; Pinned::kPanelSilent where the panel no
// longer answers.
Pinned ReadyScene(const PanelLink &panel, const AtlasTarget &target, Scene *scene,
                  std::string *why) {
  EndScene(scene);
  if (!MakeScene(target, scene, why)) return Pinned::kNo;
  *why = WhatCoversScene(*scene, panel.process.dwProcessId);
  if (!why->empty()) return Pinned::kNo;
  Pinned pinned = PinTarget(panel, scene->target, scene->pinAt, CursorRest(), why);
  if (pinned == Pinned::kYes && target.stopsAnswering) StopAnswering(scene);
  return pinned;
}

}  // namespace

Measured Measure(const PanelLink &panel, const std::vector<const AtlasTarget *> &targets,
                 const DisplaySource &display, Progress progress) {
  Measured m;
  size_t count = targets.size() * kMethodCount;
  for (const AtlasTarget *target : targets) {
    Scene scene;
    // Why the target's remaining cells cannot be measured, once one could
    // not: they are recorded so, and the run goes on with the next target.
    std::string lost;
    for (size_t i = 0; i < kMethodCount && !StopAsked(); ++i) {
      AtlasCell cell = NewCell(*target, kMethods[i]);
      progress(m.cells.size() + 1, count, cell);
      // A panel that stopped answering could measure no target: the run ends.
      if (lost.empty() && (!scene.target || target->stopsAnswering) &&
          ReadyScene(panel, *target, &scene, &lost) == Pinned::kPanelSilent) {
        m.failure = std::string("the ") + target->title + ": " + lost;
        break;
      }
      if (StopAsked()) break;
      AtlasPicture shown, capture;
      if (lost.empty() && !MeasureCell(panel, &scene, kMethods[i], display, &cell, &shown, &capture))
        lost = std::string("its window was gone before the ") + kMethods[i].title + " click";
      cell.notMeasured = lost;
      if (i == 0) m.displays.push_back(shown);
      m.cells.push_back(cell);
      m.captures.push_back(capture);
    }
    EndScene(&scene);
    // A wait cut short by the user fails as well: the user's word is the cause.
    if (StopAsked()) m.failure = std::string("stopped: ") + WhyStopped();
    if (!m.failure.empty()) break;
  }
  PinPanel(panel, false);
  return m;
}

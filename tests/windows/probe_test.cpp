// The live probe, seen from outside: the report follows the cursor over
// windows the test makes, byte for byte as the test computes it, the
// swatches show the pixel under the cursor, and faulty targets cost no more
// than the time-outs.
#include "tests/windows/harness.h"

#include <commctrl.h>
#include <dwmapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include "borrow/utf8.h"
#include "tests/windows/dwm_stand_in.h"

namespace {

// ---------------------------------------------------------------------------
// The report as the test computes it from its own calls

struct Census {
  HWND target;
  POINT pt;
  unsigned rank, count;
};

// Depth-first over the window tree in z-order, each window before its
// children: the order in which EnumChildWindows hands the desktop's windows
// over, from a list it makes first. A walk by GetWindow would race with the
// panel, which restacks itself and its ring after a window appears, and
// could pass a window by.
BOOL CALLBACK CountProc(HWND w, LPARAM lParam) {
  Census &c = *reinterpret_cast<Census *>(lParam);
  RECT rc;
  GetWindowRect(w, &rc);
  if (PtInRect(&rc, c.pt)) ++c.count;
  if (w == c.target) c.rank = c.count;
  return TRUE;
}

Census CountUnderCursor(HWND target, POINT pt) {
  Census c = {target, pt, 0, 0};
  EnumChildWindows(GetDesktopWindow(), CountProc, reinterpret_cast<LPARAM>(&c));
  return c;
}

const char *const kHitNames[] = {"HTERROR", "HTTRANSPARENT", "HTNOWHERE", "HTCLIENT",
                                 "HTCAPTION", "HTSYSMENU", "HTGROWBOX", "HTMENU",
                                 "HTHSCROLL", "HTVSCROLL", "HTMINBUTTON", "HTMAXBUTTON",
                                 "HTLEFT", "HTRIGHT", "HTTOP", "HTTOPLEFT", "HTTOPRIGHT",
                                 "HTBOTTOM", "HTBOTTOMLEFT", "HTBOTTOMRIGHT", "HTBORDER",
                                 "HTOBJECT", "HTCLOSE", "HTHELP"};

std::string HitName(LRESULT code) { return kHitNames[code + 2]; }

// What the panel reads through the DC of a child window of this process.
COLORREF PanelChildDcPixel(COLORREF own) {
  return WineOrWindows<COLORREF>(kChildDcAcrossProcesses, CLR_INVALID, own);
}

// The six lines for a window of this process under the cursor, byte for
// byte, from the test's own calls. The panel's own default hit-test is
// hitDefault (see PanelDefaultHitTest).
std::string ExpectedReport(HWND target, LRESULT hitDefault) {
  POINT pt;
  GetCursorPos(&pt);
  RECT rw, rc;
  GetWindowRect(target, &rw);
  GetClientRect(target, &rc);
  MapWindowPoints(target, 0, reinterpret_cast<POINT *>(&rc), 2);
  LPARAM at = MAKELPARAM(pt.x, pt.y);
  LRESULT hitTarget = SendMessageA(target, WM_NCHITTEST, 0, at);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  int inRegion = GetWindowRgn(target, rgn) == ERROR ? -1 : PtInRegion(rgn, pt.x - rw.left, pt.y - rw.top);
  DeleteObject(rgn);
  HDC screen = GetDC(0);
  COLORREF crScreen = GetPixel(screen, pt.x, pt.y);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP one = CreateCompatibleBitmap(screen, 1, 1);
  HGDIOBJ old = SelectObject(mem, one);
  BitBlt(mem, 0, 0, 1, 1, screen, pt.x, pt.y, SRCCOPY | CAPTUREBLT);
  COLORREF crBlt = GetPixel(mem, 0, 0);
  SelectObject(mem, old);
  DeleteObject(one);
  DeleteDC(mem);
  ReleaseDC(0, screen);
  HDC wdc = GetWindowDC(target);
  COLORREF crDc = GetPixel(wdc, pt.x - rw.left, pt.y - rw.top);
  if (GetParent(target)) crDc = PanelChildDcPixel(crDc);
  RECT whole = {0, 0, rw.right - rw.left, rw.bottom - rw.top};
  int rectVisible = RectVisible(wdc, &whole);
  ReleaseDC(target, wdc);
  POINT origin = {0, 0};
  ClientToScreen(target, &origin);
  Census census = CountUnderCursor(target, pt);
  DWORD id = static_cast<DWORD>(GetWindowLongPtrA(target, GWLP_ID));
  char cls[260] = "", text[260] = "";
  GetClassNameA(target, cls, 259);
  GetWindowTextA(target, text, 259);
  std::string nameTarget = hitTarget == hitDefault ? "" : HitName(hitTarget);
  char out[2048];
  snprintf(out, sizeof out,
           " pt: %ld,%ld    in: %d/%d    %s /%s\r\n"
           " rgb: %08lX%s%08lX%s%08lX    ptdc: 330,10\r\n"
           " rv: 0    a:222    rtdif: [%ld,%ld,%ld,%ld]    gdi:%lu    user:%lu\r\n"
           " hw:  %08lX    id: %08lX /%lu    ptz: %u /%u\r\n"
           " \"%s\"      //  DcOrg: %ld,%ld    RtVis: %d\r\n"
           " \"%s\"",
           pt.x, pt.y, PtInRect(&rw, pt) ? 1 : 0, inRegion, HitName(hitDefault).c_str(),
           nameTarget.c_str(), crScreen, crScreen == crBlt ? "=" : "_", crBlt,
           crDc == crBlt ? "=" : "_", crDc, rc.left - rw.left, rc.top - rw.top,
           rc.right - rw.right, rc.bottom - rw.bottom,
           GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
           GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS),
           static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(target)), id, id, census.rank,
           census.count, cls, origin.x, origin.y, rectVisible, text);
  return out;
}

// What the panel's default hit-test gives for a window of this process.
LRESULT PanelDefaultHitTest(HWND target) {
  POINT pt;
  GetCursorPos(&pt);
  LRESULT own = DefWindowProcA(target, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  return WineOrWindows<LRESULT>(kDefaultHitTestAcrossProcesses, HTNOWHERE, own);
}

using Probe = PanelTest;

// The windows whose rectangles hold a point, in z-order, for a failure's
// message.
std::string WindowsHolding(POINT pt) {
  std::string holders;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    RECT rc;
    GetWindowRect(w, &rc);
    if (!PtInRect(&rc, pt)) continue;
    holders += "\n  " + Described(w) + " " + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," +
               std::to_string(rc.right) + "," + std::to_string(rc.bottom);
  }
  return holders;
}

// Whether only windows of this process and of the panel's hold a point.
bool OnlyOursAt(const PanelProcess &app, POINT pt) {
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    RECT rc;
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    bool ours = pid == GetCurrentProcessId() || pid == app.pid();
    if (!ours && GetWindowRect(w, &rc) && PtInRect(&rc, pt)) return false;
  }
  return true;
}

// Whether the panel's ring comes to lie around the window, as the panel
// places it when it publishes the first report naming the window.
bool RingSettlesAround(const PanelProcess &app, HWND window) {
  HWND frame = RingOf(app);
  auto ringPlaced = [&] {
    RECT ring, around;
    GetWindowRect(window, &around);
    around = Inflated(around, 3);
    return GetWindowRect(frame, &ring) && EqualRect(&ring, &around);
  };
  return WaitUntil(ringPlaced, 5000);
}

// The settled report of the window under the cursor, byte for byte as this
// test computes it. The count of windows under the cursor takes in every
// window there, so it is made quiet first: the windows of an earlier test's
// panel, whose process has ended, were seen to linger there for a moment;
// and the panel's hidden ring, which the panel places around the window
// only as it publishes the first report naming it, after that report's
// count, is let settle around the window. Then the report is read.
::testing::AssertionResult ReportsAsComputed(const PanelProcess &app, HWND window,
                                             std::string *report) {
  POINT cursor;
  GetCursorPos(&cursor);
  if (!WaitUntil([&] { return OnlyOursAt(app, cursor); }, 5000))
    return ::testing::AssertionFailure() << "windows of other processes hold the cursor:"
                                         << WindowsHolding(cursor);
  if (!RingSettlesAround(app, window))
    return ::testing::AssertionFailure() << "the ring was not placed around the window";
  app.StableReport();
  std::string expected = ExpectedReport(window, PanelDefaultHitTest(window));
  *report = app.StableReport();
  // Where the picture starts is the layout's, at the display's scale
  // (ScaledDisplay checks it), not the probe's: taken from the report.
  const std::string field = "ptdc: ";
  size_t placed = report->find(field), computed = expected.find(field + "330,10");
  if (placed != std::string::npos && computed != std::string::npos)
    expected.replace(computed, field.size() + 6,
                     report->substr(placed, report->find_first_of(" \r\n", placed + field.size()) - placed));
  if (*report == expected) return ::testing::AssertionSuccess();
  POINT pt;
  GetCursorPos(&pt);
  return ::testing::AssertionFailure() << "the panel reports\n" << Shown(*report) << "\nwhere the test computes\n"
                                       << expected << "\nwindows holding the cursor:" << WindowsHolding(pt);
}

// ---------------------------------------------------------------------------
// The report follows the cursor

TEST_F(Probe, FramedWindowReportIsExact) {
  HWND target = CreateTarget();
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 30)));
  std::string report;
  EXPECT_TRUE(ReportsAsComputed(app, target, &report));
  DestroyWindow(target);
}

TEST_F(Probe, ReportOverTheCaptionNamesBothHitTests) {
  HWND target = CreateTarget();
  RECT rw;
  GetWindowRect(target, &rw);
  POINT onCaption = {rw.left + 60, ClientPointOnScreen(target, 0, 0).y - 8};
  ASSERT_TRUE(app.PointAt(onCaption));
  std::string report;
  EXPECT_TRUE(ReportsAsComputed(app, target, &report));
  EXPECT_EQ(SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(onCaption.x, onCaption.y)), HTCAPTION);
  EXPECT_NE(ReportLine(report, 0).find("HTCAPTION"), std::string::npos) << Shown(report);
  DestroyWindow(target);
}

TEST_F(Probe, ChildControlShowsItsIdentifier) {
  HWND parent = CreateTarget();
  TargetOptions child;
  child.className = "Button";
  child.text = "Child button";
  child.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
  child.rect = {20, 20, 160, 60};
  child.parent = parent;
  child.id = 1234;
  HWND button = CreateTarget(child);
  ASSERT_TRUE(app.PointAt(CentreOf(button)));
  std::string report;
  EXPECT_TRUE(ReportsAsComputed(app, button, &report));
  EXPECT_NE(ReportLine(report, 3).find("id: 000004D2 /1234"), std::string::npos) << Shown(report);
  DestroyWindow(parent);
}

TEST_F(Probe, WindowRegionDecidesInside) {
  HWND target = CreateTarget();
  RECT rw;
  GetWindowRect(target, &rw);
  // Only the left half of the window is in its region.
  SetWindowRgn(target, CreateRectRgn(0, 0, (rw.right - rw.left) / 2, rw.bottom - rw.top), TRUE);
  Pump(200);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 30, 40)));
  std::string inside;
  EXPECT_TRUE(ReportsAsComputed(app, target, &inside));
  EXPECT_EQ(ReportLine(inside, 0).find(" pt: "), 0u);
  EXPECT_NE(ReportLine(inside, 0).find("in: 1/1"), std::string::npos) << Shown(inside);

  app.Pin(true);  // outside the region the window below would be found
  ASSERT_TRUE(app.PointAt(POINT{rw.right - 20, rw.bottom - 20}));
  std::string outside = app.StableReport();
  EXPECT_NE(ReportLine(outside, 0).find("in: 1/0"), std::string::npos) << Shown(outside);
  DestroyWindow(target);
}

TEST_F(Probe, PanelAsItsOwnTarget) {
  ASSERT_TRUE(app.PointAt(app.FreePoint()));
  std::string report = app.StableReport();
  std::string caption = std::to_string(app.pid()) + " - LUMIPANE";
  EXPECT_EQ(ReportLine(report, 0).substr(ReportLine(report, 0).find("    H")), "    HTCLIENT /") << Shown(report);
  EXPECT_EQ(ReportLine(report, 4).rfind(" \"#32770\"      //  DcOrg: ", 0), 0u) << Shown(report);
  EXPECT_EQ(ReportLine(report, 5), " \"" + caption + "\"");
  EXPECT_EQ(ReportLine(report, 3).rfind(ReportedHandle(app.panel()), 0), 0u) << Shown(report);
  POINT origin = ClientPointOnScreen(app.panel(), 0, 0);
  EXPECT_NE(ReportLine(report, 4).find("DcOrg: " + std::to_string(origin.x) + "," + std::to_string(origin.y)),
            std::string::npos) << Shown(report);
}

TEST_F(Probe, ZOrderAgreesWithAnIndependentCount) {
  HWND below = CreateTarget();
  TargetOptions over;
  over.rect = {200, 560, 500, 760};  // overlaps the first window's lower right
  over.text = "over";
  HWND above = CreateTarget(over);
  POINT pt = {300, 640};
  ASSERT_TRUE(app.PointAt(pt));
  std::string report = app.StableReport();
  Census census = CountUnderCursor(above, pt);
  EXPECT_GE(census.count, 3u);  // at least both windows and the desktop's own
  char ptz[64];
  snprintf(ptz, sizeof ptz, "ptz: %u /%u", census.rank, census.count);
  EXPECT_NE(ReportLine(report, 3).find(ptz), std::string::npos) << Shown(report);
  DestroyWindow(above);
  DestroyWindow(below);
}

// Cloaks a window as an app cloaks its own, through DWM (Windows 8 on);
// false where the system takes no such request.
bool CloakThroughDwm(HWND window) {
  typedef HRESULT(WINAPI * SetAttributeFn)(HWND, DWORD, LPCVOID, DWORD);
  HMODULE dwmapi = LoadLibraryA("dwmapi.dll");
  SetAttributeFn set = dwmapi ? reinterpret_cast<SetAttributeFn>(reinterpret_cast<void *>(
                                    GetProcAddress(dwmapi, "DwmSetWindowAttribute")))
                              : 0;
  BOOL cloak = TRUE;
  return set && SUCCEEDED(set(window, DWMWA_CLOAK, &cloak, sizeof cloak));
}

// A window that DWM cloaks (on another virtual desktop, a suspended app's
// frame) is visible to every other call but not on the screen: the report
// and the ring name the window the user sees beneath it. The top window is
// cloaked through DWM, which the shipped panel asks, and no Wine cloaks it;
// so it also carries the property for which the panel built with a
// stand-in for DWM's answer (dwm_stand_in.h) calls it cloaked by the shell,
// and that panel is asked too.
TEST_F(Probe, CloakedWindowIsPassedOverForTheWindowBeneath) {
  HWND beneath = CreateTarget();
  TargetOptions over;
  over.rect = {200, 560, 500, 760};  // over the first window's lower right
  over.text = "cloaked";
  over.colour = RGB(200, 90, 40);
  HWND cloaked = CreateTarget(over);
  SetPropA(cloaked, kCloakedByShellProperty, reinterpret_cast<HANDLE>(1));
  HWND seen = CloakThroughDwm(cloaked) ? WineOrWindows(kDwmCloaksNothing, cloaked, beneath) : cloaked;
  POINT pt = {300, 640};
  ASSERT_TRUE(app.PointAt(pt));
  std::string report;
  EXPECT_TRUE(ReportsAsComputed(app, seen, &report)) << "the shipped panel";
  EXPECT_EQ(app.Close(), 0u);

  // Under Wine the window beneath is read where the top window covers it on
  // the screen, as in no other test: its pixel through its DC, which that
  // makes another question, is not checked here.
  PanelProcess standIn;
  ASSERT_TRUE(standIn.Start("", kDwmStandInPanel));
  ASSERT_TRUE(standIn.PointAt(pt));
  ASSERT_TRUE(WaitUntil([&] { return OnlyOursAt(standIn, pt); }, 5000))
      << "windows of other processes hold the cursor:" << WindowsHolding(pt);
  EXPECT_TRUE(RingSettlesAround(standIn, beneath)) << "the ring is not around the window beneath";
  report = standIn.StableReport();
  EXPECT_TRUE(ReportNames(report, beneath)) << Shown(report);
  // The count of windows under the cursor still takes in the cloaked one.
  Census census = CountUnderCursor(beneath, pt);
  char ptz[64];
  snprintf(ptz, sizeof ptz, "ptz: %u /%u", census.rank, census.count);
  EXPECT_NE(ReportLine(report, 3).find(ptz), std::string::npos) << Shown(report);
  EXPECT_EQ(standIn.Close(), 0u);
  DestroyWindow(cloaked);
  DestroyWindow(beneath);
}

// ---------------------------------------------------------------------------
// Publication

TEST_F(Probe, IdenticalTicksLeaveTheReportUntouched) {
  HWND target = CreateTarget();
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.StableReport();
  HWND edit = app.Control(IDC_REPORT);
  SendMessageA(edit, EM_SETSEL, 3, 9);
  for (int tick = 0; tick < 6; ++tick) ASSERT_TRUE(app.Tick());  // several identical ticks
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(end, 9u);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 41, 40)));  // a change publishes anew
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_FALSE(start == 3 && end == 9);
  DestroyWindow(target);
}

TEST_F(Probe, SwatchesShowThePixelUnderTheCursor) {
  TargetOptions o;
  o.colour = RGB(200, 30, 90);
  HWND target = CreateTarget(o);
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.StableReport();
  Pump(200);
  RECT key;
  GetWindowRect(app.Control(IDC_FRAME_KEY), &key);
  int step = (key.right - key.left) + 2;
  POINT first = {key.left - step + (key.right - key.left) / 2, key.top + step + 4 + (key.bottom - key.top) / 2};
  for (int i = 0; i < 3; ++i) {
    POINT centre = {first.x + i * step, first.y};
    EXPECT_EQ(ScreenPixel(centre), o.colour) << "swatch " << i;
  }
  DestroyWindow(target);
}

// ---------------------------------------------------------------------------
// Faults

// A window whose thread answers messages, then stops answering for a while:
// a busy thread, which the system does not yet count as hung, so every send
// to it runs to its full time-out.
struct BusyTarget {
  HWND window = 0;
  HANDLE thread = 0;
  HANDLE ready = CreateEventA(0, TRUE, FALSE, 0);
  HANDLE busy = CreateEventA(0, TRUE, FALSE, 0);
  DWORD busyMs;

  explicit BusyTarget(DWORD ms) : busyMs(ms) {
    thread = CreateThread(0, 0, Run, this, 0, 0);
    WaitForSingleObject(ready, 5000);
  }
  ~BusyTarget() {
    SetEvent(busy);
    WaitForSingleObject(thread, 20000);
    CloseHandle(thread);
    CloseHandle(ready);
    CloseHandle(busy);
  }
  void StopAnswering() { SetEvent(busy); }
  static DWORD WINAPI Run(void *p) {
    BusyTarget *self = static_cast<BusyTarget *>(p);
    TargetOptions o;
    o.text = "busy target";
    self->window = CreateTarget(o);
    SetEvent(self->ready);
    while (WaitForSingleObject(self->busy, 0) == WAIT_TIMEOUT) Pump(20);
    Sleep(self->busyMs);  // no messages answered meanwhile
    DestroyWindow(self->window);
    return 0;
  }
};

// While the cursor moves, every tick publishes a new report; the gaps
// between reports are the ticks' durations plus the 100 ms period.
TEST_F(Probe, BusyTargetCostsAtMostTheTimeOuts) {
  BusyTarget busy(3500);
  POINT inside = ClientPointOnScreen(busy.window, 40, 40);
  ASSERT_TRUE(app.PointAt(inside));
  app.Pin(true);
  busy.StopAnswering();
  DWORD longestGap = 0, lastChange = GetTickCount(), start = lastChange;
  std::string last = app.Report(), seen;
  for (int step = 0; GetTickCount() - start < 3000; ++step) {
    SetCursorPos(inside.x + step % 40, inside.y);
    Sleep(10);
    std::string report = app.Report();  // the edit answers even while a tick waits
    if (report == last) continue;
    DWORD now = GetTickCount();
    if (now - lastChange > longestGap) longestGap = now - lastChange;
    lastChange = now;
    last = report;
    if (ReportLine(report, 0).find("/(no answer)") != std::string::npos) seen = report;
  }
  printf("longest time between reports while the target was busy: %lu ms\n", longestGap);
  // A tick waits 500 ms for the text and 200 ms for the hit test, no more:
  // reports kept coming while the target stayed busy for 3.5 s. (How long
  // the gaps are is the benchmark's to say; under an emulated CPU on a busy
  // machine they were seen past 950 ms.)
  EXPECT_LT(longestGap, 2000u);
  ASSERT_FALSE(seen.empty()) << "no report while the target was busy";
  EXPECT_EQ(ReportLine(seen, 4).rfind(std::string(" \"") + TargetClassName() + "\"", 0), 0u) << Shown(seen);
  EXPECT_EQ(ReportLine(seen, 5), " \"\"");  // the text did not come in time
}

TEST_F(Probe, DestroyedPinnedTargetIsReportedWithoutACrash) {
  HWND target = CreateTarget();
  ASSERT_TRUE(app.PointAt(ClientPointOnScreen(target, 40, 40)));
  app.StableReport();
  app.Pin(true);
  DestroyWindow(target);
  for (int tick = 0; tick < 3; ++tick) EXPECT_TRUE(app.Tick());  // ticks on the pinned, gone window
  ASSERT_TRUE(IsWindow(app.panel()));
  std::string report = app.StableReport();
  EXPECT_EQ(ReportLine(report, 4).rfind(" \"\"      //  DcOrg:", 0), 0u) << Shown(report);  // no class left over
  EXPECT_EQ(ReportLine(report, 5), " \"\"");
  EXPECT_NE(ReportLine(report, 2).find("rtdif: [0,0,0,0]"), std::string::npos) << Shown(report);
  app.Pin(false);
  ASSERT_TRUE(app.PointAt(AwayFromTheTargets(2)));
  EXPECT_EQ(ReportLine(app.StableReport(), 4).rfind(" \"\"", 0), std::string::npos);  // follows again
}

// A window of another program: found by its class, not the test's own.
HWND OtherProgramsWindow(const wchar_t *className) {
  for (HWND w = FindWindowExW(0, 0, className, 0); w; w = FindWindowExW(0, w, className, 0))
    if (!OwnWindow(w)) return w;
  return 0;
}

std::string Upper(std::wstring text) {
  CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
  return Utf8(text);
}

// The download's privacy check starts another program's windows first
// (Notepad on a file named in Greek, and the unaware target) and the
// launcher with LUMIPANE_PLANTED_TITLE set; only then is this test there.
// It gives the target that title during the run and hides it, and fails
// with each kind of secret, named as the harness names other programs'
// windows and, for the launcher to leave out, as a careless test would
// print it. The check finds none of them in the report.
class PlantedSecrets : public PanelTest {
  void TestBody() override {
    HWND shown = 0, hidden = 0;
    WaitUntil([&] {
      shown = OtherProgramsWindow(L"Notepad");
      hidden = OtherProgramsWindow(L"LumipaneQuartersTarget");
      return shown && hidden;
    }, 30000);
    ASSERT_TRUE(shown && hidden) << "the check starts Notepad and the unaware target first";
    const wchar_t *secret = _wgetenv(L"LUMIPANE_PLANTED_TITLE");
    SetWindowTextW(hidden, secret);
    ShowWindow(hidden, SW_HIDE);
    wchar_t title[512] = L"", folder[MAX_PATH] = L"", shortFolder[MAX_PATH] = L"", user[256] = L"";
    GetWindowTextW(shown, title, 512);
    GetModuleFileNameW(0, folder, MAX_PATH);
    *wcsrchr(folder, L'\\') = 0;
    ASSERT_TRUE(GetShortPathNameW(folder, shortFolder, MAX_PATH));
    ASSERT_STRNE(folder, shortFolder) << "the folder's name has no short form of its own";
    DWORD size = 256;
    ASSERT_TRUE(GetUserNameW(user, &size));
    SetWindowPos(shown, HWND_TOP, 80, 480, 300, 220, SWP_NOACTIVATE);  // clear of the panel
    ASSERT_TRUE(app.PointAt(CentreOf(shown)));
    ADD_FAILURE() << "hidden: " << Described(hidden) << "\nshown: " << Described(shown)
                  << "\nunder the cursor:\n" << Shown(app.StableReport());
    ADD_FAILURE() << "hidden title: " << Utf8(secret) << "\nshown title: " << Upper(title)
                  << "\nshort folder: " << Utf8(shortFolder) << "\nuser: " << Upper(user);
  }
};

const bool kSecretsPlanted =
    _wgetenv(L"LUMIPANE_PLANTED_TITLE") &&
    (::testing::RegisterTest("Probe", "AFailureHoldingWhatIsPrivate", nullptr, nullptr, __FILE__, __LINE__,
                             []() -> PanelTest * { return new PlantedSecrets; }),
     true);

}  // namespace

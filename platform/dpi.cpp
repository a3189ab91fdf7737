#include "platform/dpi.h"

#include <string.h>

namespace {

typedef DPI_AWARENESS_CONTEXT(WINAPI *GetWindowDpiAwarenessContextFn)(HWND);
typedef DPI_AWARENESS_CONTEXT(WINAPI *SetThreadDpiAwarenessContextFn)(DPI_AWARENESS_CONTEXT);
typedef UINT(WINAPI *GetDpiForWindowFn)(HWND);
typedef BOOL(WINAPI *PhysicalToLogicalPointFn)(HWND, LPPOINT);
typedef BOOL(WINAPI *AreDpiAwarenessContextsEqualFn)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
typedef BOOL(WINAPI *SetDialogDpiChangeBehaviorFn)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS,
                                                  DIALOG_DPI_CHANGE_BEHAVIORS);

// The systems whose DPI calls the panel uses, oldest first: each has the
// calls of those before it.
enum DpiCallsOf { kVista, kWindows81, kWindows10v1607, kWindows10v1703 };

// All the system has, unless the user's switch offers only an older
// system's: "--dpi-calls=8.1" or "--dpi-calls=vista" runs the panel's paths
// for that system on a newer one, to see what they make of a window that is
// not DPI aware.
DpiCallsOf DpiCallsOffered() {
  const char *commandLine = GetCommandLineA();
  if (strstr(commandLine, " --dpi-calls=vista")) return kVista;
  if (strstr(commandLine, " --dpi-calls=8.1")) return kWindows81;
  return kWindows10v1703;
}

FARPROC DpiCall(const char *name, DpiCallsOf since) {
  return since <= DpiCallsOffered() ? User32Proc(name) : 0;
}

template <class Fn>
Fn DpiCallAs(const char *name, DpiCallsOf since) {
  return reinterpret_cast<Fn>(reinterpret_cast<void *>(DpiCall(name, since)));
}

// Looked up once, when the program loads (user32 is loaded before it),
// rather than imported, so that the program starts on the systems without
// them; every tick uses them.
const GetWindowDpiAwarenessContextFn kGetWindowDpiAwarenessContext =
    DpiCallAs<GetWindowDpiAwarenessContextFn>("GetWindowDpiAwarenessContext", kWindows10v1607);
const SetThreadDpiAwarenessContextFn kSetThreadDpiAwarenessContext =
    DpiCallAs<SetThreadDpiAwarenessContextFn>("SetThreadDpiAwarenessContext", kWindows10v1607);
const GetDpiForWindowFn kGetDpiForWindow = DpiCallAs<GetDpiForWindowFn>("GetDpiForWindow", kWindows10v1607);
const AreDpiAwarenessContextsEqualFn kAreDpiAwarenessContextsEqual =
    DpiCallAs<AreDpiAwarenessContextsEqualFn>("AreDpiAwarenessContextsEqual", kWindows10v1607);
const SetDialogDpiChangeBehaviorFn kSetDialogDpiChangeBehavior =
    DpiCallAs<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior", kWindows10v1703);
const PhysicalToLogicalPointFn kPhysicalToLogicalPointForPerMonitorDPI =
    DpiCallAs<PhysicalToLogicalPointFn>("PhysicalToLogicalPointForPerMonitorDPI", kWindows81);
const PhysicalToLogicalPointFn kPhysicalToLogicalPoint =
    DpiCallAs<PhysicalToLogicalPointFn>("PhysicalToLogicalPoint", kVista);

// A physical point of the screen as a window sees it. From Windows 8.1 on
// PhysicalToLogicalPoint maps nothing, and the per-monitor call does what
// it did on Vista to 8 for DPI-virtualised windows. The point must lie on
// the window. XP has neither and scales nothing.
bool PhysicalToWindowsPoint(HWND window, POINT *pt) {
  if (kPhysicalToLogicalPointForPerMonitorDPI)
    return kPhysicalToLogicalPointForPerMonitorDPI(window, pt) != FALSE;
  if (kPhysicalToLogicalPoint) return kPhysicalToLogicalPoint(window, pt) != FALSE;
  return true;
}

// A physical rectangle as a window sees it, through its first and last
// pixels, which lie on the window where the rectangle is the window's own
// or its child's; as it is where either cannot be mapped.
RECT PhysicalToWindowsRect(HWND window, const RECT &physical) {
  if (physical.right <= physical.left || physical.bottom <= physical.top) return physical;
  POINT first = {physical.left, physical.top}, last = {physical.right - 1, physical.bottom - 1};
  if (!PhysicalToWindowsPoint(window, &first) || !PhysicalToWindowsPoint(window, &last))
    return physical;
  RECT mapped = {first.x, first.y, last.x + 1, last.y + 1};
  return mapped;
}

}  // namespace

// GetWindowDpiAwarenessContext answers with the window's context whatever
// the calling thread's; a window that is gone has none, and the thread is
// left alone. SetThreadDpiAwarenessContext refuses a context it will not
// take (a system-aware window of a process started at another system dpi),
// and answers 0 then too.
DPI_AWARENESS_CONTEXT EnterDpiSpaceOf(HWND window) {
  if (!kGetWindowDpiAwarenessContext || !kSetThreadDpiAwarenessContext) return 0;
  DPI_AWARENESS_CONTEXT context = kGetWindowDpiAwarenessContext(window);
  return context ? kSetThreadDpiAwarenessContext(context) : 0;
}

void LeaveDpiSpace(DPI_AWARENESS_CONTEXT previous) {
  if (previous) kSetThreadDpiAwarenessContext(previous);
}

RECT WindowRectInSpaceOf(HWND window, HWND space) {
  RECT rc = {0, 0, 0, 0};
  DPI_AWARENESS_CONTEXT previous = EnterDpiSpaceOf(space);
  if (!GetWindowRect(window, &rc)) {
    LeaveDpiSpace(previous);
    return rc;
  }
  if (previous) {
    LeaveDpiSpace(previous);
    return rc;
  }
  return PhysicalToWindowsRect(space, rc);
}

RECT WindowRectInOwnSpace(HWND window) { return WindowRectInSpaceOf(window, window); }

UINT DpiOfWindow(HWND window, HDC dc) {
  UINT dpi = kGetDpiForWindow ? kGetDpiForWindow(window) : 0;
  return dpi ? dpi : static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
}

// Per-monitor V2 came with Windows 10 1703; GetWindowDpiAwarenessContext's
// answer carries flags besides the awareness, so it is compared through
// AreDpiAwarenessContextsEqual, never bit for bit.
bool SystemLaysOutDialogAnew(HWND dialog) {
  if (!kGetWindowDpiAwarenessContext || !kAreDpiAwarenessContextsEqual) return false;
  DPI_AWARENESS_CONTEXT context = kGetWindowDpiAwarenessContext(dialog);
  return context &&
         kAreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) != FALSE;
}

void KeepDialogOutOfDpiChanges(HWND dialog) {
  if (kSetDialogDpiChangeBehavior)
    kSetDialogDpiChangeBehavior(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}

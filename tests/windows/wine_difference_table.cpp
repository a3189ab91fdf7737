// Every place where a Wine these tests run on was measured to differ from
// Windows: what differs, why, and on which Wine versions; read by the tests
// (wine_differences.cpp) and by the tests' download, whose report says for
// each what the system it ran on answered.
#include "tests/windows/wine_differences.h"

// Rows are reached by index, not by search: WineDiffers() reads kWineDifferences[difference]
// directly, so each row must sit at the position of its id in the enum. Holds() compares the
// running Wine major version with both elements of versions. So {8, 10} holds on Wine 8 and Wine
// 10, and {10, 0} holds on Wine 10 only. A 0 never matches, because Holds() returns false when
// WineMajorVersion() is 0. A row whose last field is true holds only when UnderWineWindowManager()
// is also true.
constexpr WineDifferenceEntry kWineDifferences[] = {
    {kDefaultHitTestAcrossProcesses, "DefaultHitTestAcrossProcesses", "default hit-test of another process's window",
     "DefWindowProc refuses WM_NCHITTEST across processes and answers HTNOWHERE; Windows "
     "computes it from the window's styles",
     {8, 10}, false},
    {kPrintAcrossProcesses, "PrintAcrossProcesses", "PrintWindow of another process's window",
     "Wine never has another process's window paint into a DC: the picture stays black, where "
     "Windows has the window paint itself into it (PrintWindow's page: the owning application "
     "renders the image); the in-process tests check what the call draws",
     {8, 10}, false},
    {kUpdateLayeredAcrossProcesses, "UpdateLayeredAcrossProcesses", "UpdateLayeredWindow on another process's window",
     "Wine keeps a window's surface in its own process and refuses the call",
     {8, 10}, false},
    {kPrintedWithoutFrame, "PrintedWithoutFrame", "frame in WM_PRINT and PrintWindow pictures",
     "Wine draws no frame and puts the client's content at the picture's origin",
     {8, 10}, false},
    {kPrintedWithoutChildren, "PrintedWithoutChildren", "PrintWindow of a top-level window with children",
     "Wine prints only the top-level window's own client content, at the origin, so the "
     "child's part shows the parent's colour",
     {8, 10}, false},
    {kChildDcAcrossProcesses, "ChildDcAcrossProcesses", "pixel through a child window's DC in another process",
     "Wine 8 gives GetPixel CLR_INVALID on GetWindowDC of another process's child window; "
     "top-level windows read fine",
     {8, 0}, false},
    {kWindowSystemGdiObjects, "WindowSystemGdiObjects", "GDI objects counted",
     "Wine 10 keeps its window surfaces' bitmaps and regions in the process's table, frees no "
     "shape region when its window goes (window_surface_release), and a font for every "
     "thread that has run a modal dialog (a bare DialogBoxParam on a new thread each time "
     "leaves one font more each time): DIB sections, 1-bit bitmaps, regions and fonts are not "
     "counted",
     {10, 0}, false},
    {kRingLeftEdgeCut, "RingLeftEdgeCut", "the ring's left edge on the screen",
     "Wine 10 turns a window region into the X shape through a 1-bit mask, and inverts the "
     "mask of a rectangle that lies within one 8-pixel column (set_surface_shape_rect): the "
     "ring's 3-pixel left edge is cut away and shows what lies behind; a bare region-shaped "
     "#32770 popup reads the same (left edge the desktop's colour, top edge the brush's)",
     {10, 0}, false},
    {kUpdateLayeredSourceAlpha, "UpdateLayeredSourceAlpha", "UpdateLayeredWindow with a constant alpha, on the screen",
     "Wine takes the alpha bytes of a 32-bit source even without AC_SRC_ALPHA, and those of "
     "any GDI-drawn bitmap are 0: the whole window vanishes from the screen, where Windows "
     "shows the picture blended at the constant alpha; Wine 10 shows it as Windows does",
     {8, 0}, false},
    {kNoHelpButton, "NoHelpButton", "the caption's help button",
     "Wine draws no help button for WS_EX_CONTEXTHELP and its default hit-test never answers "
     "HTHELP (win32u's defwnd.c knows the button only for GetTitleBarInfo)",
     {8, 10}, false},
    {kCaptionOfTheWindowManager, "CaptionOfTheWindowManager", "the caption under a window manager",
     "in Wine's default mode Wine asks the window manager to frame each window that has a "
     "caption (_MOTIF_WM_HINTS), and the manager draws the caption where it sees fit and "
     "takes every click there: at the points where the panel's own hit-test places its "
     "caption buttons and icon, a click lands on the manager's frame or beside it (openbox "
     "opens a menu of its own, or starts a resize), and the panel never sees it",
     {8, 10}, true},
    {kVanishedWindowTakesNoClicks, "VanishedWindowTakesNoClicks", "a window that UpdateLayeredWindow made vanish, clicked",
     "under a window manager the X server sends the click to the window below the vanished "
     "one, where in Wine's virtual desktop Wine itself finds the window under the cursor and "
     "on Windows the window is not vanished",
     {8, 0}, true},
    {kPanelDpiAwarenessV1, "PanelDpiAwarenessV1", "the panel's DPI awareness",
     "the panel's window gets per-monitor awareness version 1, not the V2 of its manifest: "
     "Wine 8 makes every process per-monitor aware (version 1) before it reads the manifest, "
     "unless HKCU\\Control Panel\\Desktop DpiScalingVer is set, and knows no V2; Wine 10's "
     "server gives every per-monitor aware top-level window its default context, version 1 "
     "(create_window): a bare program made V2 reads its thread's context as V2 (0x22) and its "
     "own new window's as V1 (0x12)",
     {8, 10}, false},
    {kUnawareWindowDrawnUnscaled, "UnawareWindowDrawnUnscaled", "a DPI-unaware window on a scaled display",
     "Wine 8 draws an unaware window unscaled, at its 96-dpi size, and gives other processes "
     "its rectangle mapped to the dpi its desktop started with; a test's desktop starts at 96 "
     "dpi, so the window's physical size is its own (with a desktop started at 144 dpi the "
     "rectangle grows by 1.5 and no longer matches the window on the display)",
     {8, 0}, false},
    {kUnawareDcInPhysicalPixels, "UnawareDcInPhysicalPixels", "a DPI-unaware window's own DC",
     "Wine 10 addresses an unaware window's DC in physical pixels within its own-space clip "
     "box: the server gives the DC the window's 96-dpi visible region and origin (win32u "
     "set_visible_region), as Windows does, but winex11 reads the window's X window, which "
     "has the physical size, at the DC's coordinates unscaled (X11DRV_GetImage), so a point "
     "of the DC's own space reads the physical pixel at the same offset",
     {10, 0}, false},
    {kPhysicalToLogicalPointMapsNothing, "PhysicalToLogicalPointMapsNothing", "PhysicalToLogicalPoint, the mapping of Vista to 8",
     "Wine's PhysicalToLogicalPoint returns TRUE and leaves the point as it is (user32 sysparams.c), "
     "as Windows 8.1 and later do; Vista to 8 map a physical point of a DPI-virtualised window "
     "into its logical space: measured, a panel given only their calls captures a 200x140 "
     "unaware window shown at 300x210 (144 dpi) at 300x210, and its hit test asks the window "
     "at the physical point",
     {10, 0}, false},
    {kNoInvisibleResizeBorders, "NoInvisibleResizeBorders", "a framed window's visible frame",
     "Wine gives a framed top-level window no invisible resize borders, so its visible frame is "
     "its whole window rectangle: Wine 8's DwmGetWindowAttribute is a stub that answers "
     "E_NOTIMPL, Wine 10's answers DWMWA_EXTENDED_FRAME_BOUNDS with the window rectangle "
     "(dwmapi_main.c); Windows 10 and 11 give the frame inside the rectangle, less the borders "
     "on the left, right and bottom (GetWindowRect's page)",
     {8, 10}, false},
    {kNoMaximiseWithoutTheBox, "NoMaximiseWithoutTheBox",
     "a window without the maximise box, maximised, under a window manager",
     "measured under openbox: the panel, its maximise box taken away and then maximised by a "
     "caption double click, is not maximised 300 ms later, and is found maximised at the next "
     "double click, which should restore it; the cause is inferred: Wine gives the manager the "
     "window's functions without maximising (_MOTIF_WM_HINTS), the manager refuses, and Wine "
     "takes the manager's answer back into the window's state; Windows maximises a window "
     "whatever its boxes (ShowWindow's page)",
     {8, 0}, true},
    {kDwmCloaksNothing, "DwmCloaksNothing", "a window cloaked through DWM (DWMWA_CLOAK)",
     "measured with a bare program: DwmSetWindowAttribute takes DWMWA_CLOAK (S_OK) and the "
     "window stays on the screen, and DwmGetWindowAttribute answers DWMWA_CLOAKED with "
     "E_NOTIMPL for every window; from Windows 8 on, DWM composes a cloaked window but does not "
     "show it, and answers DWMWA_CLOAKED with the reason (DWMWINDOWATTRIBUTE's page)",
     {8, 10}, false},
    {kLayeringReframedByTheWindowManager, "LayeringReframedByTheWindowManager",
     "a framed window made layered for AlphaPrintWindow, under a window manager",
     "Wine asks the manager to frame no layered window (winex11's get_mwm_decorations), so "
     "the layering and its undoing have the manager take the window's frame away and give it "
     "back, and Wine reads the manager's late answers as moves of the window: measured, the "
     "copy mostly shows the window with a frame of Wine's own, moved right and down by the "
     "client's offset, though not in every run, and the window is left its size, less its "
     "frame (192x113 for a 200x140 window "
     "under Wine 8, as the tests download gave at 144 dpi; 192x106 under Wine 10) or more "
     "(208x167), as the race goes; a bare program making the panel's calls on another "
     "process's framed window left it another size after 3 of 20 round trips under Wine 8 and "
     "9 of 20 under Wine 10, and after none in the virtual desktop; on Windows a change of "
     "extended style with SWP_NOSIZE | SWP_NOMOVE keeps the window's size and place "
     "(SetWindowPos's page)",
     {8, 10}, true},
    {kNoDialogDpiChangeBehavior, "NoDialogDpiChangeBehavior",
     "SetDialogDpiChangeBehavior and GetDialogDpiChangeBehavior",
     "Wine's user32 exports neither (measured with GetProcAddress, 32- and 64-bit, Wine 8 and "
     "10), and its dialog manager lays nothing out anew on WM_DPICHANGED, V2 or not; Windows "
     "10 1703 and later have both, and re-lay out a per-monitor V2 dialog unless told not to "
     "(DIALOG_DPI_CHANGE_BEHAVIORS' page)",
     {8, 10}, false},
};
// With the order check below, this makes each enumerator have exactly one row, at its own index.
// An id added to the enum without a row, or a row without an id, changes the count and stops the
// build here. Swapping the rows at positions 3 and 4 keeps the count at 21, so only the order
// check catches it: FirstEntryOutOfPlace() would return 3, not 21.
static_assert(sizeof kWineDifferences / sizeof kWineDifferences[0] == kWineDifferenceCount,
              "one entry each");
// Where a row is out of order, the compiler's note names its position: the
// comparison reduces to (position == count).
static_assert(FirstEntryOutOfPlace(kWineDifferences, kWineDifferenceCount) == kWineDifferenceCount,
              "each entry at the position of its id in enum WineDifference");

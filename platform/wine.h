// Which display Wine shows windows on, for the panel and for the programs
// that borrow the user's desktop alike: told by the session itself however
// it was started (the prefix's registry, or "wine explorer
// /desktop=NAME,1280x1024 program").
#pragma once

// Whether this program's desktop is Wine's virtual desktop (one X window
// that holds every window, frames drawn by Wine, each newly mapped window
// put at the top of its X stack) rather than Wine's default mode (each
// window an X window of its own, stacked and framed by the window
// manager). False on Windows.
bool InWineVirtualDesktop();

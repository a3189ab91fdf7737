// The facts about the target gathered into a snapshot once a tick, and the
// report made of it published when it changed.
#pragma once

#include "platform/win32.h"

// rcWindow is the target's rectangle as the panel sees it, rcOwn the same
// in the target's own DPI space, where its DCs are addressed; the tick reads
// both once.
void RefreshReport(HWND target, const RECT &rcWindow, const RECT &rcOwn);
// Counts the windows under the cursor and the target's rank among them.
void ZOrderCensus();
// Keeps the system's refusal of the action just done, from the last error
// its calls left (ERROR_ACCESS_DENIED; none for any other), with the
// system's words for it, for the report.
void KeepRefusal(DWORD lastError);

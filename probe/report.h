// The six-line inspection report: what one probe of the target found, the
// text made of it, and whether that text must be published.
#pragma once

#include <stddef.h>

#include "core/panel_state.h"
#include "core/win_types.h"

// Class names and window texts are read into TEXT_SIZE buffers with a limit
// of TEXT_SIZE - 1, so at most TEXT_SIZE - 2 characters come back.
struct ProbeSnapshot {
  POINT ptCursor;
  LONG inRect;
  LONG inRegion;  // -1 without a window region
  LONG hitDefault;
  LONG hitTarget;
  bool hitTargetAnswered;  // false when the target did not answer in time
  COLORREF crScreen;
  COLORREF crCaptureBlt;
  COLORREF crTargetDc;
  POINT ptPicture;
  DWORD lastResult;
  DWORD alpha;
  RECT edges;  // client minus window rectangle, edge by edge
  DWORD gdiObjects;
  DWORD userObjects;
  DWORD hwndTarget;
  DWORD controlId;
  DWORD zRank;
  DWORD zCount;
  char className[TEXT_SIZE];
  POINT dcOrigin;
  LONG rectVisible;
  char windowText[TEXT_SIZE];
};

enum { HIT_NAME_SIZE = 16 };

// Name of a hit-test code. Codes -2..21 have their HT name; any other code
// (a window may answer WM_NCHITTEST with anything) is shown as "HT(code)"
// in scratch. A target that did not answer its hit test in time shows
// "(no answer)" in place of a name.
const char *HitTestName(LONG code, char (&scratch)[HIT_NAME_SIZE]);

// Formats the report into text (REPORT_SIZE bytes); returns its length.
size_t BuildReport(const ProbeSnapshot &snapshot, char (&text)[REPORT_SIZE]);

// The publish decision: a text identical to the last published one is
// dropped; a new one becomes the last published and true is returned.
bool TakeIfChanged(const char (&text)[REPORT_SIZE], char (&published)[REPORT_SIZE]);

// The six-line inspection report: what one probe of the target found, the
// text made of it, and whether that text must be published.
#pragma once

#include <stddef.h>

#include "core/panel_state.h"
#include "core/win_types.h"

// How a message sent to the target came back: answered; not answered in
// time (the time-out passed, or the target's thread is hung); or refused by
// the system, which sends nothing to a window of a process of higher
// integrity (User Interface Privilege Isolation) and fails at once.
enum class Answer : unsigned char { Given, None, Refused };

// The answer of a send that succeeded or failed with error: only
// ERROR_ACCESS_DENIED is the system's refusal.
Answer AnswerOf(bool answered, DWORD error);

// The error an action on the target is shown with, from the last error
// its calls left: the system's refusal, ERROR_ACCESS_DENIED; 0 for any
// other, whose result "rv" alone shows.
DWORD RefusalOf(DWORD error);

// Class names and window texts are read into TEXT_SIZE buffers with a limit
// of TEXT_SIZE - 1, so at most TEXT_SIZE - 2 characters come back.
struct ProbeSnapshot {
  POINT ptCursor;
  LONG inRect;
  LONG inRegion;  // -1 without a window region
  LONG hitDefault;
  LONG hitTarget;
  Answer hitTargetAnswer;
  COLORREF crScreen;
  COLORREF crCaptureBlt;
  COLORREF crTargetDc;
  POINT ptPicture;
  DWORD lastResult;
  DWORD refusal;  // the system's refusal of the last action: ERROR_ACCESS_DENIED, or 0
  // The system's message for the refusal, as it gives it (its line breaks
  // too); "" where it has none.
  char refusalWords[TEXT_SIZE];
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
  Answer windowTextAnswer;
};

enum { HIT_NAME_SIZE = 16 };

// Name of a hit-test code. Codes -2..21 have their HT name; any other code
// (a window may answer WM_NCHITTEST with anything) is shown as "HT(code)"
// in scratch.
const char *HitTestName(LONG code, char (&scratch)[HIT_NAME_SIZE]);

// Formats the report into text (REPORT_SIZE bytes); returns its length.
// A target that did not answer its hit test shows "(no answer)" in place of
// its own hit-test's name, and one the system refused to ask "(refused)"; a
// refused window text shows (refused) in place of the quoted text. A
// refused action shows the system's words on one line after its result,
// "rv: 0 (Access is denied.)", cut to 60 characters, or "(error 5)" where
// the system has none.
size_t BuildReport(const ProbeSnapshot &snapshot, char (&text)[REPORT_SIZE]);

// The publish decision: a text identical to the last published one is
// dropped; a new one becomes the last published and true is returned.
bool TakeIfChanged(const char (&text)[REPORT_SIZE], char (&published)[REPORT_SIZE]);

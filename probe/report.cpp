#include "probe/report.h"

#include <string.h>

#include "core/text_format.h"

namespace {

// The names of hit-test codes -2..21, in code order, as one block of
// zero-terminated strings.
const char kHitTestNames[] =
    "HTERROR\0HTTRANSPARENT\0HTNOWHERE\0HTCLIENT\0HTCAPTION\0HTSYSMENU\0"
    "HTGROWBOX\0HTMENU\0HTHSCROLL\0HTVSCROLL\0HTMINBUTTON\0HTMAXBUTTON\0"
    "HTLEFT\0HTRIGHT\0HTTOP\0HTTOPLEFT\0HTTOPRIGHT\0HTBOTTOM\0"
    "HTBOTTOMLEFT\0HTBOTTOMRIGHT\0HTBORDER\0HTOBJECT\0HTCLOSE\0HTHELP";
const LONG kFirstHitTest = -2;
const LONG kLastHitTest = 21;

const char kReportFormat[] =
    " pt: %d,%d    in: %d/%d    %s /%s\r\n"
    " rgb:%9.8lX%s%8.8lX%s%8.8lX    ptdc: %d,%d\r\n"
    " rv: %lX%s    a:%d    rtdif: [%d,%d,%d,%d]    gdi:%d    user:%d\r\n"
    " hw:%10.8lX    id: %8.8lX /%lu    ptz: %lu /%lu\r\n"
    " \"%s\"      //  DcOrg: %d,%d    RtVis: %d\r\n"
    " %s%s%s";

const char *ColourMark(COLORREF a, COLORREF b) { return a == b ? "=" : "_"; }

const char kNoAnswer[] = "(no answer)";
const char kRefused[] = "(refused)";

// The system's words of a refusal, as the report shows them after "rv".
enum { MOST_REFUSAL_WORDS = 60, REFUSAL_NOTE_SIZE = MOST_REFUSAL_WORDS + 4 };

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// " (words)" on one line: the system's line breaks and runs of blanks
// become one blank, none at either end; "" without a refusal.
void FormatRefusalNote(DWORD refusal, const char *words, char (&note)[REFUSAL_NOTE_SIZE]) {
  note[0] = '\0';
  if (!refusal) return;
  char kept[MOST_REFUSAL_WORDS + 1];
  size_t length = 0;
  for (const char *c = words; *c && length < MOST_REFUSAL_WORDS; ++c) {
    if (!IsBlank(*c))
      kept[length++] = *c;
    else if (length > 0 && kept[length - 1] != ' ')
      kept[length++] = ' ';
  }
  while (length > 0 && kept[length - 1] == ' ') --length;
  kept[length] = '\0';
  if (length)
    FormatText(note, sizeof note, " (%s)", kept);
  else
    FormatText(note, sizeof note, " (error %lu)", static_cast<unsigned>(refusal));
}

const char *TargetAnswerName(const ProbeSnapshot &s, char (&scratch)[HIT_NAME_SIZE]) {
  switch (s.hitTargetAnswer) {
    case Answer::Given: break;
    case Answer::None: return kNoAnswer;
    case Answer::Refused: return kRefused;
  }
  return s.hitTarget == s.hitDefault ? "" : HitTestName(s.hitTarget, scratch);
}

}  // namespace

Answer AnswerOf(bool answered, DWORD error) {
  if (answered) return Answer::Given;
  return error == ERROR_ACCESS_DENIED ? Answer::Refused : Answer::None;
}

DWORD RefusalOf(DWORD error) { return error == ERROR_ACCESS_DENIED ? error : 0; }

const char *HitTestName(LONG code, char (&scratch)[HIT_NAME_SIZE]) {
  if (code < kFirstHitTest || code > kLastHitTest) {
    FormatText(scratch, sizeof scratch, "HT(%d)", static_cast<int>(code));
    return scratch;
  }
  const char *name = kHitTestNames;
  for (LONG skip = code - kFirstHitTest; skip > 0; --skip)
    while (*name++) {
    }
  return name;
}

size_t BuildReport(const ProbeSnapshot &s, char (&text)[REPORT_SIZE]) {
  char defaultScratch[HIT_NAME_SIZE];
  char targetScratch[HIT_NAME_SIZE];
  const char *nameDefault = HitTestName(s.hitDefault, defaultScratch);
  const char *nameTarget = TargetAnswerName(s, targetScratch);
  char refusalNote[REFUSAL_NOTE_SIZE];
  FormatRefusalNote(s.refusal, s.refusalWords, refusalNote);
  bool textRefused = s.windowTextAnswer == Answer::Refused;
  const char *quote = textRefused ? "" : "\"";
  return FormatText(text, sizeof text, kReportFormat,
                    // line 1
                    static_cast<int>(s.ptCursor.x), static_cast<int>(s.ptCursor.y),
                    static_cast<int>(s.inRect), static_cast<int>(s.inRegion), nameDefault,
                    nameTarget,
                    // line 2
                    static_cast<unsigned>(s.crScreen), ColourMark(s.crScreen, s.crCaptureBlt),
                    static_cast<unsigned>(s.crCaptureBlt),
                    ColourMark(s.crTargetDc, s.crCaptureBlt),
                    static_cast<unsigned>(s.crTargetDc), static_cast<int>(s.ptPicture.x),
                    static_cast<int>(s.ptPicture.y),
                    // line 3
                    static_cast<unsigned>(s.lastResult), refusalNote, static_cast<int>(s.alpha),
                    static_cast<int>(s.edges.left), static_cast<int>(s.edges.top),
                    static_cast<int>(s.edges.right), static_cast<int>(s.edges.bottom),
                    static_cast<int>(s.gdiObjects), static_cast<int>(s.userObjects),
                    // line 4
                    static_cast<unsigned>(s.hwndTarget), static_cast<unsigned>(s.controlId),
                    static_cast<unsigned>(s.controlId), static_cast<unsigned>(s.zRank),
                    static_cast<unsigned>(s.zCount),
                    // line 5
                    s.className, static_cast<int>(s.dcOrigin.x), static_cast<int>(s.dcOrigin.y),
                    static_cast<int>(s.rectVisible),
                    // line 6
                    quote, textRefused ? kRefused : s.windowText, quote);
}

bool TakeIfChanged(const char (&text)[REPORT_SIZE], char (&published)[REPORT_SIZE]) {
  // Byte for byte: a locale-aware comparison would call texts equal that
  // differ only in characters without sort weight, and leave a stale report.
  if (strcmp(text, published) == 0) return false;
  memcpy(published, text, strlen(text) + 1);
  return true;
}

// The six-line report, byte for byte, the decision to publish it, and the
// reader that the atlas and the tests read it back with.
#include "probe/report.h"
#include "probe/report_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ProbeSnapshot TypicalSnapshot() {
  ProbeSnapshot s = {};
  s.ptCursor = {412, 305};
  s.inRect = 1;
  s.inRegion = -1;
  s.hitDefault = 1;
  s.hitTarget = 1;
  s.hitTargetAnswer = Answer::Given;
  s.crScreen = 0x00FFFFFF;
  s.crCaptureBlt = 0x00FFFFFF;
  s.crTargetDc = 0x00000000;
  s.ptPicture = {330, 10};
  s.lastResult = 0x1A2B;
  s.alpha = 222;
  s.edges = {8, 31, -8, -8};
  s.gdiObjects = 17;
  s.userObjects = 9;
  s.hwndTarget = 0x000200C4;
  s.controlId = 0;
  s.zRank = 3;
  s.zCount = 5;
  strcpy(s.className, "Notepad");
  s.dcOrigin = {420, 336};
  s.rectVisible = 1;
  strcpy(s.windowText, "Untitled - Notepad");
  return s;
}

std::string Report(const ProbeSnapshot &s) {
  char text[REPORT_SIZE];
  size_t length = BuildReport(s, text);
  EXPECT_EQ(length, strlen(text));
  return text;
}

TEST(Report, TypicalSnapshotByteForByte) {
  EXPECT_EQ(Report(TypicalSnapshot()),
            " pt: 412,305    in: 1/-1    HTCLIENT /\r\n"
            " rgb: 00FFFFFF=00FFFFFF_00000000    ptdc: 330,10\r\n"
            " rv: 1A2B    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9\r\n"
            " hw:  000200C4    id: 00000000 /0    ptz: 3 /5\r\n"
            " \"Notepad\"      //  DcOrg: 420,336    RtVis: 1\r\n"
            " \"Untitled - Notepad\"");
}

TEST(Report, ColourMarksCompareWithTheCaptureBltPixel) {
  struct Case {
    COLORREF screen, captureBlt, targetDc;
    const char *line;
  };
  const Case cases[] = {
      {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, " rgb: 00FFFFFF=00FFFFFF=00FFFFFF    ptdc: 330,10"},
      {0x00000001, 0x00FFFFFF, 0x00FFFFFF, " rgb: 00000001_00FFFFFF=00FFFFFF    ptdc: 330,10"},
      {0x00FFFFFF, 0x00FFFFFF, 0xFFFFFFFF, " rgb: 00FFFFFF=00FFFFFF_FFFFFFFF    ptdc: 330,10"},
      {0x00ABCDEF, 0x00123456, 0x00ABCDEF, " rgb: 00ABCDEF_00123456_00ABCDEF    ptdc: 330,10"},
  };
  for (const Case &c : cases) {
    ProbeSnapshot s = TypicalSnapshot();
    s.crScreen = c.screen;
    s.crCaptureBlt = c.captureBlt;
    s.crTargetDc = c.targetDc;
    EXPECT_EQ(ReportLine(Report(s), 1), c.line);
  }
}

TEST(Report, HitTestNames) {
  struct Case {
    LONG hitDefault;
    LONG hitTarget;
    Answer answer;
    const char *line;
  };
  const Answer given = Answer::Given, none = Answer::None, refused = Answer::Refused;
  const Case cases[] = {
      {1, 1, given, " pt: 412,305    in: 1/-1    HTCLIENT /"},  // same name shown once
      {2, 20, given, " pt: 412,305    in: 1/-1    HTCAPTION /HTCLOSE"},
      {-2, 21, given, " pt: 412,305    in: 1/-1    HTERROR /HTHELP"},  // ends of the table
      {0, -1, given, " pt: 412,305    in: 1/-1    HTNOWHERE /HTTRANSPARENT"},
      {1, 22, given, " pt: 412,305    in: 1/-1    HTCLIENT /HT(22)"},  // past the table
      {1, -3, given, " pt: 412,305    in: 1/-1    HTCLIENT /HT(-3)"},
      {1, 0x7FFFFFFF, given, " pt: 412,305    in: 1/-1    HTCLIENT /HT(2147483647)"},
      {0, 0, none, " pt: 412,305    in: 1/-1    HTNOWHERE /(no answer)"},
      {1, 1, none, " pt: 412,305    in: 1/-1    HTCLIENT /(no answer)"},
      {0, 0, refused, " pt: 412,305    in: 1/-1    HTNOWHERE /(refused)"},
      {1, 2, refused, " pt: 412,305    in: 1/-1    HTCLIENT /(refused)"},
  };
  for (const Case &c : cases) {
    ProbeSnapshot s = TypicalSnapshot();
    s.hitDefault = c.hitDefault;
    s.hitTarget = c.hitTarget;
    s.hitTargetAnswer = c.answer;
    EXPECT_EQ(ReportLine(Report(s), 0), c.line) << c.hitDefault << " " << c.hitTarget;
  }
}

// A failed send is a refusal only where the system said so: a time-out
// (ERROR_TIMEOUT), a hung window (which Windows reports as a time-out too)
// or a window gone (ERROR_INVALID_WINDOW_HANDLE) is no answer.
TEST(Report, AnswerOfASend) {
  const struct {
    bool answered;
    DWORD error;
    Answer answer;
  } cases[] = {
      {true, 0, Answer::Given},
      {true, 5, Answer::Given},  // an error left over from before counts for nothing
      {false, 5, Answer::Refused},
      {false, 1460, Answer::None},
      {false, 1400, Answer::None},
      {false, 0, Answer::None},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AnswerOf(c.answered, c.error), c.answer) << c.answered << " " << c.error;
}

// Both sends' answers, each where the report shows it: the hit test's
// after the default one's name, the text's in place of the quoted text
// (whose time-out leaves it empty, as before).
TEST(Report, RefusedSendsAreToldFromUnansweredOnes) {
  const struct {
    Answer hit, text;
    const char *first, *last;
  } cases[] = {
      {Answer::Given, Answer::Given, " pt: 412,305    in: 1/-1    HTCLIENT /",
       " \"Untitled - Notepad\""},
      {Answer::None, Answer::None, " pt: 412,305    in: 1/-1    HTCLIENT /(no answer)", " \"\""},
      {Answer::Refused, Answer::Refused, " pt: 412,305    in: 1/-1    HTCLIENT /(refused)",
       " (refused)"},
      {Answer::Refused, Answer::Given, " pt: 412,305    in: 1/-1    HTCLIENT /(refused)",
       " \"Untitled - Notepad\""},
  };
  for (const auto &c : cases) {
    ProbeSnapshot s = TypicalSnapshot();
    s.hitTargetAnswer = c.hit;
    s.windowTextAnswer = c.text;
    if (c.text == Answer::None) s.windowText[0] = '\0';  // what an unanswered read leaves
    std::string report = Report(s);
    EXPECT_EQ(ReportLine(report, 0), c.first);
    EXPECT_EQ(ReportLine(report, 5), c.last);
  }
}

// A refused action shows the system's words after its result, on one line
// and cut to 60 characters; an action the system did not refuse shows the
// result alone.
TEST(Report, RefusedActionShowsTheSystemsWords) {
  const struct {
    DWORD refusal;
    const char *words;
    const char *line;
  } cases[] = {
      {0, "", " rv: 0    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {0, "Access is denied.\r\n", " rv: 0    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "Access is denied.\r\n",
       " rv: 0 (Access is denied.)    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "Access denied.\n", " rv: 0 (Access denied.)    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "  Zugriff\r\n  verweigert \r\n",
       " rv: 0 (Zugriff verweigert)    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "", " rv: 0 (error 5)    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "\r\n", " rv: 0 (error 5)    a:222    rtdif: [8,31,-8,-8]    gdi:17    user:9"},
      {5, "123456789 123456789 123456789 123456789 123456789 123456789 and past",
       " rv: 0 (123456789 123456789 123456789 123456789 123456789 123456789)    a:222    "
       "rtdif: [8,31,-8,-8]    gdi:17    user:9"},
  };
  for (const auto &c : cases) {
    ProbeSnapshot s = TypicalSnapshot();
    s.lastResult = 0;
    s.refusal = c.refusal;
    strcpy(s.refusalWords, c.words);
    EXPECT_EQ(ReportLine(Report(s), 2), c.line) << c.words;
  }
}

// Only the system's refusal is kept for an action: any other error its
// calls leave is the result's to show.
TEST(Report, RefusalOfAnAction) {
  const struct {
    DWORD error, refusal;
  } cases[] = {{0, 0}, {5, 5}, {1400, 0}, {87, 0}, {1460, 0}};
  for (const auto &c : cases) EXPECT_EQ(RefusalOf(c.error), c.refusal) << c.error;
}

TEST(Report, EveryNameOfTheTableInCodeOrder) {
  const char *names[] = {"HTERROR", "HTTRANSPARENT", "HTNOWHERE", "HTCLIENT", "HTCAPTION",
                         "HTSYSMENU", "HTGROWBOX", "HTMENU", "HTHSCROLL", "HTVSCROLL",
                         "HTMINBUTTON", "HTMAXBUTTON", "HTLEFT", "HTRIGHT", "HTTOP",
                         "HTTOPLEFT", "HTTOPRIGHT", "HTBOTTOM", "HTBOTTOMLEFT",
                         "HTBOTTOMRIGHT", "HTBORDER", "HTOBJECT", "HTCLOSE", "HTHELP"};
  char scratch[HIT_NAME_SIZE];
  for (LONG code = -2; code <= 21; ++code) EXPECT_STREQ(HitTestName(code, scratch), names[code + 2]);
}

TEST(Report, ControlIdShownInHexAndDecimal) {
  ProbeSnapshot s = TypicalSnapshot();
  s.controlId = 5002;
  EXPECT_EQ(ReportLine(Report(s), 3), " hw:  000200C4    id: 0000138A /5002    ptz: 3 /5");
  s.controlId = 0xFFFFFFFF;
  s.hwndTarget = 0xFFFFFFFF;
  EXPECT_EQ(ReportLine(Report(s), 3), " hw:  FFFFFFFF    id: FFFFFFFF /4294967295    ptz: 3 /5");
}

TEST(Report, WindowTextWithLineBreaksContinuesTheLastLine) {
  ProbeSnapshot s = TypicalSnapshot();
  strcpy(s.windowText, "first\r\nsecond");
  std::string report = Report(s);
  EXPECT_EQ(ReportLine(report, 5), " \"first");
  EXPECT_EQ(ReportLine(report, 6), "second\"");
}

TEST(Report, WidestCaseFitsTheBuffer) {
  ProbeSnapshot s = {};
  const LONG widest = -2147483647 - 1;
  s.ptCursor = {widest, widest};
  s.inRect = widest;
  s.inRegion = widest;
  s.hitDefault = -1;  // HTTRANSPARENT and HTBOTTOMRIGHT: the longest names
  s.hitTarget = 17;
  s.hitTargetAnswer = Answer::Given;
  s.crScreen = s.crCaptureBlt = s.crTargetDc = 0xFFFFFFFF;
  s.ptPicture = {widest, widest};
  s.lastResult = 0xFFFFFFFF;
  s.alpha = static_cast<DWORD>(widest);
  s.edges = {widest, widest, widest, widest};
  s.gdiObjects = s.userObjects = static_cast<DWORD>(widest);
  s.hwndTarget = s.controlId = s.zRank = s.zCount = 0xFFFFFFFF;
  memset(s.className, 'C', TEXT_SIZE - 2);
  s.className[TEXT_SIZE - 2] = '\0';
  memset(s.windowText, 'T', TEXT_SIZE - 2);
  s.windowText[TEXT_SIZE - 2] = '\0';
  s.dcOrigin = {widest, widest};
  s.rectVisible = widest;
  std::string report = Report(s);
  EXPECT_EQ(report.size(), 952u);
  EXPECT_EQ(report.substr(report.size() - 3), "TT\"");

  // Codes outside the table widen the names a little; still well inside.
  s.hitDefault = widest;
  s.hitTarget = widest + 1;
  EXPECT_EQ(Report(s).size(), 956u);

  // The longest refusal's words after the result: inside still.
  s.refusal = 0xFFFFFFFF;
  memset(s.refusalWords, 'W', TEXT_SIZE - 2);
  s.refusalWords[TEXT_SIZE - 2] = '\0';
  EXPECT_EQ(Report(s).size(), 956u + 63u);
}

TEST(PublishDecision, OnlyAChangedTextIsPublished) {
  char published[REPORT_SIZE] = "";
  char text[REPORT_SIZE];
  BuildReport(TypicalSnapshot(), text);
  EXPECT_TRUE(TakeIfChanged(text, published));
  EXPECT_STREQ(published, text);
  EXPECT_FALSE(TakeIfChanged(text, published));  // an identical tick

  ProbeSnapshot moved = TypicalSnapshot();
  moved.ptPicture.x = 331;  // "ptdc" changes
  BuildReport(moved, text);
  EXPECT_TRUE(TakeIfChanged(text, published));
  EXPECT_FALSE(TakeIfChanged(text, published));

  ProbeSnapshot alpha = moved;
  alpha.alpha = 221;
  BuildReport(alpha, text);
  EXPECT_TRUE(TakeIfChanged(text, published));
}

TEST(PublishDecision, AnyByteCountsEvenWhereASortWouldNot) {
  char published[REPORT_SIZE] = "";
  char text[REPORT_SIZE] = " \"co-op\"";
  EXPECT_TRUE(TakeIfChanged(text, published));
  strcpy(text, " \"coop\"");  // punctuation, case and control bytes all count
  EXPECT_TRUE(TakeIfChanged(text, published));
  strcpy(text, " \"COOP\"");
  EXPECT_TRUE(TakeIfChanged(text, published));
  strcpy(text, " \"COOP\"\x01");
  EXPECT_TRUE(TakeIfChanged(text, published));
  EXPECT_STREQ(published, " \"COOP\"\x01");
}

}  // namespace

// What the writer wrote, the reader finds: each case is a snapshot of the
// writer's and what the reader must make of its report.
TEST(ReportReader, ReadsWhatTheWriterWrote) {
  struct Case {
    POINT cursor;
    DWORD result;
    DWORD target;
    const char *text;
    DWORD refusal;
    const char *words;
    const char *resultRead;
    const char *refusalRead;
    const char *targetField;
  } cases[] = {
      {{412, 305}, 0x1A2B, 0x000200C4, "plain", 0, "", "1A2B", "", " hw:  000200C4"},
      {{-1200, -5}, 0, 0, "", 5, "Access is denied.\r\n", "0", "Access is denied.", " hw:  00000000"},
      {{0, 0}, 0xFFFFFFFF, 0xFFFFFFFF, "two\r\nlines", 5, "(a) (b)", "FFFFFFFF", "(a) (b)",
       " hw:  FFFFFFFF"},
      {{1, 2}, 0, 0x10, "", 5, "", "0", "error 5", " hw:  00000010"},
  };
  for (const Case &c : cases) {
    ProbeSnapshot s = TypicalSnapshot();
    s.ptCursor = c.cursor;
    s.lastResult = c.result;
    s.hwndTarget = c.target;
    s.refusal = c.refusal;
    strcpy(s.refusalWords, c.words);
    strcpy(s.windowText, c.text);
    std::string report = Report(s);
    SCOPED_TRACE(report);
    EXPECT_TRUE(ReportShowsCursorAt(report, c.cursor.x, c.cursor.y));
    EXPECT_FALSE(ReportShowsCursorAt(report, c.cursor.x, c.cursor.y + 1));
    EXPECT_EQ(ReportedResult(report), c.resultRead);
    EXPECT_EQ(ReportedRefusal(report), c.refusalRead);
    EXPECT_EQ(TargetField(c.target), c.targetField);
    EXPECT_TRUE(ReportNamesTarget(report, c.target));
    EXPECT_FALSE(ReportNamesTarget(report, c.target ^ 0x10));
  }
}

TEST(ReportReader, LinesPastTheEndAndBeforeAnyReport) {
  std::string report = Report(TypicalSnapshot());
  // A cursor whose figures begin the report's is not the report's.
  EXPECT_FALSE(ReportShowsCursorAt(report, 41, 305));
  EXPECT_FALSE(ReportShowsCursorAt(report, 412, 30));
  EXPECT_EQ(ReportLine(report, 5), " \"Untitled - Notepad\"");
  EXPECT_EQ(ReportLine(report, 6), "");
  EXPECT_EQ(ReportLine("", 0), "");
  // The panel's report box before its first tick holds nothing.
  EXPECT_FALSE(ReportShowsCursorAt("", 0, 0));
  EXPECT_EQ(ReportedResult(""), "");
  EXPECT_EQ(ReportedRefusal(""), "");
  EXPECT_FALSE(ReportNamesTarget("", 0));
}

// A handle of 64-bit Windows is read by its low 32 bits, as the writer,
// given the target's handle as a DWORD, shows it.
TEST(ReportReader, TargetFieldOfAWideHandleIsItsLow32Bits) {
  EXPECT_EQ(TargetField(0x000200C4ul), " hw:  000200C4");
  if (sizeof(unsigned long) == 8)
    EXPECT_EQ(TargetField(static_cast<unsigned long>(0x12345678000200C4ull)), " hw:  000200C4");
}

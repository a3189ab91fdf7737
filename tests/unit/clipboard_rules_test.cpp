// The rules for the user's clipboard that the atlas borrows: its marks
// against clipboard history and the cloud, the bound on what is kept, and
// what goes back with which marks.
#include <gtest/gtest.h>

#include "borrow/clipboard_rules.h"

namespace {

using M = ClipboardMark;

TEST(AtlasClipboard, KnowsTheMarksByNameInAnyCase) {
  struct Case {
    const char *name;
    bool mark;
    M is;
  };
  const Case cases[] = {
      {"ExcludeClipboardContentFromMonitorProcessing", true, M::kNoMonitors},
      {"CanIncludeInClipboardHistory", true, M::kNoHistory},
      {"canincludeinclipboardhistory", true, M::kNoHistory},
      {"CanUploadToCloudClipboard", true, M::kNoCloud},
      {"Clipboard Viewer Ignore", true, M::kViewersIgnore},
      {"Rich Text Format", false, M::kNoMonitors},
      {"CanIncludeInClipboardHistory2", false, M::kNoMonitors},
      {"", false, M::kNoMonitors},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    M mark = M::kNoMonitors;
    EXPECT_EQ(IsMarkFormat(c.name, &mark), c.mark);
    if (c.mark) EXPECT_EQ(mark, c.is);
  }
}

TEST(AtlasClipboard, KeepsUpToTheBoundInAll) {
  const uint64_t bound = kKeepBoundBytes;
  EXPECT_TRUE(FitsKeepBound(0, bound));
  EXPECT_TRUE(FitsKeepBound(bound - 10, 10));
  EXPECT_FALSE(FitsKeepBound(bound - 10, 11));
  EXPECT_FALSE(FitsKeepBound(0, bound + 1));
  EXPECT_TRUE(FitsKeepBound(bound, 0));
  // A size near the type's end must not wrap round to a small sum.
  EXPECT_FALSE(FitsKeepBound(1, UINT64_MAX));
}

KeptSummary Kept(size_t content, size_t kept, std::vector<M> carried = {}) {
  KeptSummary s;
  s.opened = true;
  s.content = content;
  s.kept = kept;
  s.carried = carried;
  return s;
}

TEST(AtlasClipboard, PutsWindowsThreeMarksOnWhatGoesBackAndKeepsTheOthersItCarried) {
  const std::vector<M> windows = {M::kNoMonitors, M::kNoHistory, M::kNoCloud};
  struct Case {
    const char *what;
    KeptSummary kept;
    std::vector<M> marks;
  };
  const Case cases[] = {
      {"plain text", Kept(2, 2), windows},
      {"text marked for no monitors", Kept(1, 1, {M::kNoMonitors}), windows},
      {"text marked for history", Kept(1, 1, {M::kNoHistory, M::kNoCloud}), windows},
      {"text marked for viewers to ignore", Kept(1, 1, {M::kViewersIgnore}),
       {M::kNoMonitors, M::kNoHistory, M::kNoCloud, M::kViewersIgnore}},
      {"nothing that could be kept", Kept(3, 0, {M::kViewersIgnore}), {}},
      {"an empty clipboard", Kept(0, 0), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MarksToPutBack(c.kept), c.marks);
  }
}

TEST(AtlasClipboard, MarkedContentNeverGoesBackWithoutItsMarks) {
  EXPECT_TRUE(ContentGoesBack(Kept(1, 1), true));
  EXPECT_TRUE(ContentGoesBack(Kept(1, 1), false));
  EXPECT_TRUE(ContentGoesBack(Kept(1, 1, {M::kNoHistory}), true));
  EXPECT_FALSE(ContentGoesBack(Kept(1, 1, {M::kNoHistory}), false));
  EXPECT_FALSE(ContentGoesBack(Kept(1, 1, {M::kViewersIgnore}), false));
}

bool Says(const std::vector<std::string> &lines, const std::string &words) {
  for (const std::string &line : lines)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

TEST(AtlasClipboard, TellsTheUserWhatBecameOfTheClipboard) {
  KeptSummary unread;
  KeptSummary large = Kept(5, 2);
  large.tooLarge = 2;
  struct Case {
    const char *what;
    KeptSummary kept;
    PutBackOutcome outcome;
    std::vector<std::string> says;
    std::vector<std::string> saysNot;
  };
  const Case cases[] = {
      {"unread", unread, {true, 0}, {"could not be read at the start"}, {"formats put back"}},
      {"empty", Kept(0, 0), {true, 0}, {"empty at the start"}, {"formats put back"}},
      {"plain, marked", Kept(2, 2), {true, 2},
       {"2 of 2 clipboard formats put back, marked to stay out of clipboard history"},
       {"came with", "left out", "left empty"}},
      {"plain, marks refused", Kept(2, 2), {false, 2}, {"2 of 2", "could not be added"}, {"left empty"}},
      {"marked, marks back", Kept(1, 1, {M::kNoMonitors}), {true, 1},
       {"1 of 1", "came with the marks ExcludeClipboardContentFromMonitorProcessing"}, {"left empty"}},
      {"marked, marks refused", Kept(2, 2, {M::kNoHistory, M::kViewersIgnore}), {false, 0},
       {"marked CanIncludeInClipboardHistory, Clipboard Viewer Ignore", "neither was the copy",
        "left empty"},
       {"formats put back"}},
      {"past the bound and undrawable", large, {true, 2},
       {"2 of 5", "2 of the formats were left out: the clipboard held more than 256 MB",
        "1 of the formats could not be copied"},
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = PutBackReport(c.kept, c.outcome);
    std::string all;
    for (const std::string &line : lines) all += line + "\n";
    for (const std::string &words : c.says) EXPECT_TRUE(Says(lines, words)) << words << " in\n" << all;
    for (const std::string &words : c.saysNot) EXPECT_FALSE(Says(lines, words)) << words << " in\n" << all;
  }
}

TEST(AtlasClipboard, ThePromptCountsThePicturesAndNamesHistory) {
  std::string notice = ClipboardNotice(54);
  EXPECT_NE(notice.find("54 pictures"), std::string::npos) << notice;
  EXPECT_NE(notice.find("clipboard history on"), std::string::npos) << notice;
  EXPECT_NE(notice.find("256 MB"), std::string::npos) << notice;
  for (size_t at = 0, end; (end = notice.find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_LE(end - at, 79u) << notice.substr(at, end - at);
}

}  // namespace

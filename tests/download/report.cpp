/*
 * Builds the plain-text report of a test run and the rules that decide whether it passed.
 * TestsReport joins a heading with the system's facts and display, then a line per known Wine
 * difference for each build that ran. Per-build totals follow, then the test lists with failures
 * first, and the atlas's figures when there are any. BuildPassed and RunPassed judge the run from
 * the same counts the totals show. Scrubbed replaces private texts in a report by matching them
 * case-folded, character by character over UTF-8, while copying unmatched text byte for byte.
 */
#include "tests/download/report.h"

#include <ctype.h>

#include <algorithm>

namespace {

const char kWindowsValue[] = "Windows' documented value";
const char kWinesValue[] = "Wine's value";
const char kDiffersFromDocumentation[] = "differs from the documentation";
const char kDiffersFromWine[] = "differs from Wine's measured value";
const char kNotChecked[] = "not checked";

std::string Joined(const std::vector<std::string> &names) {
  std::string out;
  for (const std::string &n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

int Count(const std::vector<TestRecord> &tests, Outcome outcome) {
  return static_cast<int>(std::count_if(tests.begin(), tests.end(),
                                         [&](const TestRecord &t) { return t.outcome == outcome; }));
}

// The tests that ran to an end of their own, passed or failed.
int Ran(const std::vector<TestRecord> &tests) {
  return Count(tests, Outcome::kPassed) + Count(tests, Outcome::kFailed);
}

std::string Indented(const std::string &text, const char *margin) {
  std::string out = margin;
  for (char c : text) {
    out += c;
    if (c == '\n') out += margin;
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
  return out + "\n";
}

std::string Scale(unsigned dpi) {
  // The percentage is relative to 96 dpi and truncated: 144 gives 150 % and 120 gives 125 %.
  return std::to_string(dpi) + " dpi (" + std::to_string(dpi * 100 / 96) + " %)";
}

// The system's scale, then each monitor with its place, size and scale.
std::string Display(const SystemFacts &f) {
  size_t count = f.monitors.size();
  std::string out = "display: " + std::to_string(count) + (count == 1 ? " monitor" : " monitors") +
                    "; the system's scale, as at sign-in: " + Scale(f.systemDpi) + "\n";
  for (size_t i = 0; i < count; ++i) {
    const MonitorFacts &m = f.monitors[i];
    out += "  monitor " + std::to_string(i + 1) + (m.primary ? " (primary)" : "") + ": " +
           std::to_string(m.right - m.left) + "x" + std::to_string(m.bottom - m.top) + " at (" +
           std::to_string(m.left) + ", " + std::to_string(m.top) + "), " + Scale(m.dpi) + "\n";
  }
  if (!f.monitorsOwnDpi) out += "  (this Windows gives no monitor a scale of its own: each is at the system's)\n";
  return out;
}

std::string Heading(const SystemFacts &f, const std::string &stopped) {
  std::string out = "LUMIPANE " + f.version + ": the tests on " + f.system;
  if (!f.product.empty()) out += " (" + f.product + ")";
  if (!f.mode.empty()) out += ", in Wine's " + f.mode;
  out += "\nrun on " + f.date + "\n";
  out += Display(f);
  if (f.windowsValues)
    out += "asked for Windows' documented values everywhere (LUMIPANE_WINDOWS_VALUES=1)\n";
  if (!stopped.empty()) out += "stopped before the end: " + stopped + "\n";
  if (f.untied)
    out += std::to_string(f.untied) + " of the processes the run started could not be tied to it (it ran inside " +
           "another program's job, which takes no other and lets none leave): each was ended on its own, " +
           "what they started in turn was out of its reach\n";
  return out;
}

std::string Differences(const std::vector<BuildResults> &builds,
                        const std::vector<KnownDifference> &differences) {
  std::string out = "\nWhat this system answered where Wine is known to differ from Windows\n";
  for (size_t i = 0; i < differences.size(); ++i) {
    out += "  " + std::string(differences[i].name) + ": " + differences[i].what + "\n";
    // Only builds that were run get an answer. A build with notRun set appears only in the totals.
    for (const BuildResults &b : builds)
      if (b.notRun.empty())
        out += "    " + b.build + ": " + DifferenceAnswer(b.tests, static_cast<int>(i)) + "\n";
  }
  return out;
}

std::string Totals(const std::vector<BuildResults> &builds) {
  std::string out = "\nResults\n";
  for (const BuildResults &b : builds) {
    out += "  " + b.build + ": ";
    if (!b.notRun.empty()) {
      out += "not run: " + b.notRun + "\n";
      continue;
    }
    out += std::to_string(Count(b.tests, Outcome::kPassed)) + " passed, " +
           std::to_string(Count(b.tests, Outcome::kFailed)) + " failed, " +
           std::to_string(Count(b.tests, Outcome::kSkipped)) + " skipped";
    int unfinished = Count(b.tests, Outcome::kUnfinished);
    if (unfinished) out += ", " + std::to_string(unfinished) + " did not finish";
    // Skipped and unfinished tests do not count as run, so a build whose tests were all skipped
    // gets this note and fails in BuildPassed.
    if (Ran(b.tests) == 0) out += "; no test ran, which fails the build";
    out += "\n";
    for (const std::string &why : b.cannotRun) out += Indented(why, "    ");
  }
  return out;
}

// The failures, the skips and then every test, each under a heading of
// its own, so that what needs reading comes first.
std::string Tests(const std::vector<BuildResults> &builds) {
  std::string failed, skipped, every;
  for (const BuildResults &b : builds) {
    for (const TestRecord &t : b.tests) {
      std::string line = "  " + b.build + " " + t.name + ": " + OutcomeName(t.outcome) + ", " +
                         std::to_string(t.ms) + " ms\n";
      every += line;
      // Unfinished tests are listed with the failures, each followed by its failure texts indented
      // under it.
      if (t.outcome == Outcome::kFailed || t.outcome == Outcome::kUnfinished) {
        failed += line;
        for (const std::string &f : t.failures) failed += Indented(f, "      ");
      }
      if (t.outcome == Outcome::kSkipped) skipped += Indented(b.build + " " + t.name + ": " + t.skipped, "  ");
    }
  }
  std::string out;
  if (!failed.empty()) out += "\nFailed, or did not finish\n" + failed;
  if (!skipped.empty()) out += "\nSkipped\n" + skipped;
  return out + "\nEvery test\n" + every;
}

// A UTF-8 text as characters, each folded, with the byte each starts at
// (and, last, the text's end).
struct Folded {
  std::vector<char32_t> characters;
  std::vector<size_t> starts;
};

// The character at text[at] and its length in bytes; a byte that starts
// no well-formed character is a character of its own.
char32_t Decoded(const std::string &text, size_t at, size_t *length) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the length: 1 below 0x80, 2 for 110xxxxx, 3 for 1110xxxx and 4 for
  // 11110xxx. A continuation or other byte gives 0. For example, 0xC3 shifted right by 5 is 6, so
  // it starts a two-byte character whose value bits begin as 0x03.
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  char32_t c = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
  for (size_t i = 1; i < n; ++i) {
    unsigned char next = at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    // A missing byte reads as 0, which fails this check like any non-continuation byte. Setting n
    // to 0 ends the loop, and the lead byte is then returned alone with length 1.
    if ((next & 0xC0) != 0x80) n = 0;
    c = (c << 6) | (next & 0x3F);
  }
  *length = n ? n : 1;
  return n ? c : lead;
}

Folded FoldedText(const std::string &text, CaseFold fold) {
  Folded f;
  // Besides each character's first byte, starts gets the text's size at the end, so starts[next]
  // is valid for next up to the number of characters.
  for (size_t at = 0, length = 0; at < text.size(); at += length) {
    f.characters.push_back(fold(Decoded(text, at, &length)));
    f.starts.push_back(at);
  }
  f.starts.push_back(text.size());
  return f;
}

// Letters and digits of every script, and '_', make up a word.
bool WordCharacter(const Folded &text, size_t at) {
  if (at >= text.characters.size()) return false;
  char32_t c = text.characters[at];
  // Every non-ASCII code point counts as a word character, so a private text standing next to any
  // non-ASCII character is not a whole word.
  return c >= 0x80 || isalnum(static_cast<int>(c)) || c == '_';
}

bool FoundAt(const Folded &text, size_t at, const Folded &p, bool word) {
  size_t n = p.characters.size();
  if (at + n > text.characters.size() ||
      !std::equal(p.characters.begin(), p.characters.end(), text.characters.begin() + at))
    return false;
  // A whole-word match needs either the text's edge or a non-word character on each side.
  return !word || ((at == 0 || !WordCharacter(text, at - 1)) && !WordCharacter(text, at + n));
}

}  // namespace

bool BuildPassed(const BuildResults &b) {
  // A build that was not run passes here. RunPassed separately needs at least one build that ran.
  if (!b.notRun.empty()) return true;
  return b.cannotRun.empty() && Ran(b.tests) > 0 && Count(b.tests, Outcome::kFailed) == 0 &&
         Count(b.tests, Outcome::kUnfinished) == 0;
}

bool RunPassed(const std::vector<BuildResults> &builds) {
  bool ran = false;
  for (const BuildResults &b : builds) {
    if (!BuildPassed(b)) return false;
    ran = ran || b.notRun.empty();
  }
  // With no builds, or none of them run, the run does not pass.
  return ran;
}

std::string DifferenceAnswer(const std::vector<TestRecord> &tests, int index) {
  std::vector<std::string> passed, failed;
  bool winesValue = false;
  for (const TestRecord &t : tests)
    for (const DifferenceChecked &c : t.checked) {
      // A test may record several differences. Only records with this index count toward the
      // answer.
      if (c.index != index) continue;
      winesValue = winesValue || c.winesValue;
      if (t.outcome == Outcome::kPassed) passed.push_back(t.name);
      if (t.outcome == Outcome::kFailed) failed.push_back(t.name);
    }
  // Any failure outweighs the passes. If any record of this difference expected Wine's value, the
  // answer speaks of Wine's value rather than the documented one.
  if (!failed.empty())
    return std::string(winesValue ? kDiffersFromWine : kDiffersFromDocumentation) + " (failed: " +
           Joined(failed) + ")";
  if (passed.empty()) return kNotChecked;
  return std::string(winesValue ? kWinesValue : kWindowsValue) + " (" + Joined(passed) + ")";
}

std::string TestsReport(const SystemFacts &facts, const std::vector<BuildResults> &builds,
                        const std::vector<KnownDifference> &differences, const std::string &atlas,
                        const std::string &stopped) {
  // The sections always come in this order: heading, known differences, totals, then the test
  // lists.
  std::string out = Heading(facts, stopped) + Differences(builds, differences) + Totals(builds) +
                    Tests(builds);
  if (!atlas.empty()) out += "\nThe atlas's figures\n" + Indented(atlas, "  ");
  return out;
}

std::string WindowsProductName(const std::string &productName, unsigned long build) {
  const std::string ten = "Windows 10";
  // "Windows 10" must be the whole name or be followed by a space, so "Windows 100" is kept. At
  // build 22000 or later the name is changed: "Windows 10 Pro" at build 22631 becomes "Windows 11
  // Pro".
  bool namedTen = productName.compare(0, ten.size(), ten) == 0 &&
                  (productName.size() == ten.size() || productName[ten.size()] == ' ');
  if (!namedTen || build < 22000) return productName;
  return "Windows 11" + productName.substr(ten.size());
}

std::string ReportName(const std::string &system, const std::string &date) {
  std::string name = "lumipane-tests-";
  for (char c : system + "-" + date) {
    bool kept = isalnum(static_cast<unsigned char>(c)) || c == '.';
    char shown = kept ? static_cast<char>(tolower(static_cast<unsigned char>(c))) : '-';
    // Every character other than a letter, digit or '.' becomes '-', and runs of '-' collapse to
    // one. Because the prefix already ends in '-', system "Windows 10 Pro" with date "x" gives
    // "lumipane-tests-windows-10-pro-x.txt", and "9.0" keeps its dot.
    if (shown != '-' || name.back() != '-') name += shown;
  }
  return name + ".txt";
}

std::string Scrubbed(const std::string &text, std::vector<PrivateText> privates, CaseFold fold) {
  // The longest first, so that a folder goes as a whole before the user's
  // name inside it.
  std::sort(privates.begin(), privates.end(), [](const PrivateText &a, const PrivateText &b) {
    return a.text.size() > b.text.size();
  });
  std::vector<Folded> folded;
  for (const PrivateText &p : privates) folded.push_back(FoldedText(p.text, fold));
  Folded in = FoldedText(text, fold);
  std::string out;
  size_t at = 0;
  while (at < in.characters.size()) {
    size_t p = 0;
    // The first private text in length order that matches at this character wins. Texts shorter
    // than 3 bytes are never replaced.
    while (p < privates.size() &&
           (privates[p].text.size() < 3 || !FoundAt(in, at, folded[p], privates[p].word)))
      ++p;
    // On a match, the matched characters are replaced by shownAs and scanning resumes after them.
    // Otherwise one character is copied from the original text by its byte range, so text that is
    // not replaced keeps its own case and bytes.
    size_t next = p < privates.size() ? at + folded[p].characters.size() : at + 1;
    out += p < privates.size() ? privates[p].shownAs : text.substr(in.starts[at], in.starts[next] - in.starts[at]);
    at = next;
  }
  return out;
}

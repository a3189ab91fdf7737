/*
 * Implements the clipboard rules as plain functions over a KeptSummary. The mark table maps each
 * ClipboardMark to its registered format name. FitsKeepBound checks a running total against the
 * bound, and MarksToPutBack and ContentGoesBack decide what the put-back may do. PutBackReport
 * turns the summary and the outcome into the user's lines. The caller fills the summary while
 * keeping and the outcome while putting back, and asks for the report last.
 */
#include "borrow/clipboard_rules.h"

#include <strings.h>

// Table order is the order MarksToPutBack returns marks in, so kViewersIgnore, if it goes back at
// all, comes after the other three.
const MarkFormat kMarkFormats[4] = {
    {ClipboardMark::kNoMonitors, "ExcludeClipboardContentFromMonitorProcessing"},
    {ClipboardMark::kNoHistory, "CanIncludeInClipboardHistory"},
    {ClipboardMark::kNoCloud, "CanUploadToCloudClipboard"},
    {ClipboardMark::kViewersIgnore, "Clipboard Viewer Ignore"},
};

namespace {

// A linear scan of the marks the content came with; a mark listed twice in carried changes
// nothing.
bool Carries(const KeptSummary &kept, ClipboardMark mark) {
  for (ClipboardMark m : kept.carried)
    if (m == mark) return true;
  return false;
}

std::string Names(const std::vector<ClipboardMark> &marks) {
  std::string names;
  // Names are joined with ", ": kNoHistory then kNoCloud gives "CanIncludeInClipboardHistory,
  // CanUploadToCloudClipboard".
  for (ClipboardMark m : marks) names += (names.empty() ? "" : ", ") + std::string(MarkName(m));
  return names;
}

std::string Count(size_t n) { return std::to_string(n); }

}  // namespace

// The name is matched against each table entry without regard to case; *mark is written only on a
// match, so on false the caller's value stays as it was.
bool IsMarkFormat(const std::string &name, ClipboardMark *mark) {
  for (const MarkFormat &f : kMarkFormats)
    if (strcasecmp(name.c_str(), f.name) == 0) {
      *mark = f.mark;
      return true;
    }
  return false;
}

const char *MarkName(ClipboardMark mark) {
  for (const MarkFormat &f : kMarkFormats)
    if (f.mark == mark) return f.name;
  return "";
}

bool FitsKeepBound(uint64_t keptBytes, uint64_t size) {
  // Written as a subtraction so the sum cannot wrap: with the 256 MB bound and 200 MB kept, a 60
  // MB format fails (60 > 56) and 50 MB fits; a keptBytes already past the bound refuses every
  // size, zero included.
  return keptBytes <= kKeepBoundBytes && size <= kKeepBoundBytes - keptBytes;
}

std::vector<ClipboardMark> MarksToPutBack(const KeptSummary &kept) {
  std::vector<ClipboardMark> marks;
  // Nothing kept means nothing goes back, so no marks go back either.
  if (kept.kept == 0) return marks;
  for (const MarkFormat &f : kMarkFormats)
    if (f.mark != ClipboardMark::kViewersIgnore || Carries(kept, f.mark)) marks.push_back(f.mark);
  return marks;
}

bool ContentGoesBack(const KeptSummary &kept, bool marked) {
  // Content that carried no mark goes back even if marking failed; content that carried any mark
  // needs marked.
  return marked || kept.carried.empty();
}

std::vector<std::string> PutBackReport(const KeptSummary &kept, const PutBackOutcome &outcome) {
  // The cases are checked in order, and each of the first three ends the report with a single
  // line.
  if (!kept.opened) return {"the clipboard could not be read at the start, so nothing was put back on it"};
  if (kept.content == 0) return {"the clipboard was empty at the start and is left empty"};
  if (kept.kept > 0 && !ContentGoesBack(kept, outcome.marked))
    return {"the clipboard held a copy marked " + Names(kept.carried) +
            " to keep it out of clipboard history, the cloud clipboard or clipboard monitors; "
            "those marks could not be put back, so neither was the copy: the clipboard is left empty"};
  std::vector<std::string> lines;
  std::string put = Count(outcome.put) + " of " + Count(kept.content) + " clipboard formats put back";
  if (outcome.put == 0)
    lines.push_back(put);
  else if (outcome.marked)
    lines.push_back(put + ", marked to stay out of clipboard history and the cloud clipboard");
  else
    lines.push_back(put + ", but the marks that keep them out of clipboard history and the cloud "
                          "clipboard could not be added");
  if (!kept.carried.empty() && outcome.put > 0)
    lines.push_back("the copy came with the marks " + Names(kept.carried) + ", which went back with it");
  if (kept.tooLarge > 0)
    lines.push_back(Count(kept.tooLarge) + " of the formats were left out: the clipboard held more than " +
                    Count(kKeepBoundBytes >> 20) + " MB");
  // Formats neither kept nor over the bound are the ones no copy could be made of: with 7 content
  // formats, 4 kept and 1 too large, 2 are reported. kept plus tooLarge must not exceed content,
  // or the size_t wraps.
  size_t undrawn = kept.content - kept.kept - kept.tooLarge;
  if (undrawn > 0)
    lines.push_back(Count(undrawn) + " of the formats could not be copied (only the program that "
                                     "made them can draw them) and were left out");
  return lines;
}

std::string ClipboardNotice(size_t pictures) {
  // The MB figure comes from the same bound FitsKeepBound applies, so the notice and the keeping
  // agree: 256 << 20 shifted back by 20 gives 256.
  return "It puts " + Count(pictures) +
         " pictures on the clipboard, one a cell: with clipboard history on\n"
         "(Windows+V) they go into it too, and can push your own entries out of it.\n"
         "At the start it keeps a copy of what the clipboard holds, up to " +
         Count(kKeepBoundBytes >> 20) +
         " MB (a\n"
         "program that makes its copy only when asked, as some do for a large copy,\n"
         "makes it then, which can take a while), and at the end it puts that back,\n"
         "marked to stay out of clipboard history and the cloud clipboard.\n";
}

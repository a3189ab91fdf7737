// The rules for the user's clipboard, which the run borrows: which marks a
// program's copy can carry against clipboard history, the cloud clipboard
// and clipboard monitors; how much of the clipboard is kept for the end;
// what goes back with which marks; and what the user is told. Free of the
// window system, so that they are unit-tested natively.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

// A registered format whose mere presence, or a DWORD of zero in it, keeps
// a copy out of somewhere. The first three are Windows' own (Windows 10
// 1809 and later); the last is the clipboard managers' older convention.
enum class ClipboardMark { kNoMonitors, kNoHistory, kNoCloud, kViewersIgnore };
struct MarkFormat {
  ClipboardMark mark;
  const char *name;
};
extern const MarkFormat kMarkFormats[4];

// The mark a registered format's name stands for; false for content.
// Registered names are atoms, compared without regard to case.
bool IsMarkFormat(const std::string &name, ClipboardMark *mark);
const char *MarkName(ClipboardMark mark);

// Keeping a format makes its owner render it where it was offered for
// rendering on request, and the copy lives in this program until the end.
// The kept copies stop at this size in all; a format past it is left out,
// and so are those after it, which are never asked for.
const uint64_t kKeepBoundBytes = 256ull << 20;
bool FitsKeepBound(uint64_t keptBytes, uint64_t size);

// What the start of the run found on the clipboard.
struct KeptSummary {
  bool opened = false;              // the clipboard could be read
  size_t content = 0;               // formats that were not marks
  size_t kept = 0;                  // of those, the copies held for the end
  size_t tooLarge = 0;              // of those, left out at the size bound
  std::vector<ClipboardMark> carried;  // the marks the content came with
};

// The marks put back first, each as a DWORD of zero: Windows' three on
// whatever goes back, since the user's copy was already seen by clipboard
// history and the cloud when it was made, and any other the content
// carried. None where nothing goes back.
std::vector<ClipboardMark> MarksToPutBack(const KeptSummary &kept);

// Whether the kept content goes back once the marks were tried: content
// that came with a mark never goes back without its marks.
bool ContentGoesBack(const KeptSummary &kept, bool marked);

struct PutBackOutcome {
  bool marked = false;  // every mark went on the clipboard
  size_t put = 0;       // kept formats the clipboard took back
};

// The lines that tell the user what became of the clipboard.
std::vector<std::string> PutBackReport(const KeptSummary &kept, const PutBackOutcome &outcome);

// The paragraph of the run's prompt on the clipboard: pictures is how many
// captures pass through it.
std::string ClipboardNotice(size_t pictures);

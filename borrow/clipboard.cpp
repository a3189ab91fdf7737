#include "borrow/clipboard.h"

#include <string.h>

#include "borrow/utf8.h"
#include "borrow/waits.h"

namespace {

// The pumping between two tries to open the clipboard while another program
// holds it; twenty tries, a second in all.
const DWORD kClipboardRetryMs = 50;

HANDLE CopyMemoryHandle(HANDLE source) {
  SIZE_T size = GlobalSize(source);
  const void *from = GlobalLock(source);
  if (!from) return 0;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (void *to = copy ? GlobalLock(copy) : 0) {
    memcpy(to, from, size);
    GlobalUnlock(copy);
  }
  GlobalUnlock(source);
  return copy;
}

// A copy the clipboard can take back, or 0 for a format whose handle is
// not memory the system can copy.
HANDLE CopyFormat(UINT format, HANDLE data) {
  switch (format) {
    case CF_BITMAP:
    case CF_DSPBITMAP:
      return CopyImage(data, IMAGE_BITMAP, 0, 0, 0);
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE:
      return CopyEnhMetaFile(static_cast<HENHMETAFILE>(data), 0);
    case CF_METAFILEPICT:   // holds a metafile handle inside
    case CF_DSPMETAFILEPICT:
    case CF_PALETTE:        // the system makes it again from a bitmap's colours
    case CF_OWNERDISPLAY:
      return 0;
  }
  if ((format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
      (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST))
    return 0;
  return CopyMemoryHandle(data);
}

// The bytes a kept copy holds, for the keeping bound.
uint64_t SizeOf(const KeptFormat &kept) {
  if (kept.format == CF_BITMAP || kept.format == CF_DSPBITMAP) {
    BITMAP bm = {};
    GetObjectA(kept.copy, sizeof bm, &bm);
    return static_cast<uint64_t>(bm.bmWidthBytes) * static_cast<uint64_t>(bm.bmHeight);
  }
  if (kept.format == CF_ENHMETAFILE || kept.format == CF_DSPENHMETAFILE)
    return GetEnhMetaFileBits(static_cast<HENHMETAFILE>(kept.copy), 0, 0);
  return GlobalSize(kept.copy);
}

void FreeFormat(const KeptFormat &kept) {
  if (kept.format == CF_BITMAP || kept.format == CF_DSPBITMAP)
    DeleteObject(kept.copy);
  else if (kept.format == CF_ENHMETAFILE || kept.format == CF_DSPENHMETAFILE)
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(kept.copy));
  else
    GlobalFree(kept.copy);
}

// The registered name of a format; "" for the system's own.
std::string FormatName(UINT format) {
  wchar_t name[256];
  int length = GetClipboardFormatNameW(format, name, 256);
  return Utf8(std::wstring(name, length > 0 ? length : 0));
}

// Each mark as a DWORD of zero: the value that keeps a copy out of history
// and the cloud, and any data will do for the marks that count by presence.
// A mark whose format or memory cannot be had makes this false.
bool PutMarks(const std::vector<ClipboardMark> &marks) {
  for (ClipboardMark mark : marks) {
    UINT format = RegisterClipboardFormatA(MarkName(mark));
    HGLOBAL zero = format ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DWORD)) : 0;
    if (!zero) return false;
    if (!SetClipboardData(format, zero)) {
      GlobalFree(zero);
      return false;
    }
  }
  return true;
}

}  // namespace

bool OpenTheClipboard(HWND owner) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Pump(kClipboardRetryMs);
  }
  return false;
}

KeptClipboard KeepClipboard() {
  KeptClipboard kept;
  KeptSummary &s = kept.summary;
  if (!OpenTheClipboard(0)) return kept;
  s.opened = true;
  uint64_t bytes = 0;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    ClipboardMark mark;
    if (IsMarkFormat(FormatName(format), &mark)) {
      s.carried.push_back(mark);
      continue;
    }
    ++s.content;
    if (s.tooLarge > 0) {  // past the bound: not asked for, so not rendered
      ++s.tooLarge;
      continue;
    }
    HANDLE data = GetClipboardData(format);
    KeptFormat copy = {format, data ? CopyFormat(format, data) : 0};
    if (!copy.copy) continue;
    uint64_t size = SizeOf(copy);
    if (!FitsKeepBound(bytes, size)) {
      FreeFormat(copy);
      ++s.tooLarge;
      continue;
    }
    bytes += size;
    kept.formats.push_back(copy);
  }
  CloseClipboard();
  s.kept = kept.formats.size();
  return kept;
}

std::vector<std::string> PutClipboardBack(KeptClipboard &kept) {
  PutBackOutcome outcome;
  // SetClipboardData fails after EmptyClipboard has made no window the
  // owner; a message-only window of this program's owns the data while it
  // is put back, and the data stays once that window is gone.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, 0,
                               GetModuleHandleA(0), 0);
  bool opened = kept.summary.opened && owner && OpenTheClipboard(owner);
  if (opened) {
    EmptyClipboard();
    // The marks go first, so that nothing goes back without them.
    outcome.marked = PutMarks(MarksToPutBack(kept.summary));
    if (!ContentGoesBack(kept.summary, outcome.marked)) EmptyClipboard();
  }
  bool contentBack = opened && ContentGoesBack(kept.summary, outcome.marked);
  for (const KeptFormat &f : kept.formats) {
    if (contentBack && SetClipboardData(f.format, f.copy))
      ++outcome.put;
    else
      FreeFormat(f);
  }
  if (opened) CloseClipboard();
  if (owner) DestroyWindow(owner);
  kept.formats.clear();
  return PutBackReport(kept.summary, outcome);
}

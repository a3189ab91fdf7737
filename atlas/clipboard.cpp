#include "atlas/clipboard.h"

#include <string.h>

#include "atlas/desktop.h"
#include "atlas/waits.h"

namespace {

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

void FreeFormat(const KeptFormat &kept) {
  if (kept.format == CF_BITMAP || kept.format == CF_DSPBITMAP)
    DeleteObject(kept.copy);
  else if (kept.format == CF_ENHMETAFILE || kept.format == CF_DSPENHMETAFILE)
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(kept.copy));
  else
    GlobalFree(kept.copy);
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
  if (!OpenTheClipboard(0)) return kept;
  kept.opened = true;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    HANDLE copy = data ? CopyFormat(format, data) : 0;
    if (copy) kept.formats.push_back(KeptFormat{format, copy});
  }
  CloseClipboard();
  return kept;
}

size_t PutClipboardBack(KeptClipboard &kept) {
  size_t put = 0;
  // SetClipboardData fails after EmptyClipboard has made no window the
  // owner; a message-only window of this program's owns the data while it
  // is put back, and the data stays once that window is gone.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, 0,
                               GetModuleHandleA(0), 0);
  bool opened = kept.opened && owner && OpenTheClipboard(owner);
  if (opened) EmptyClipboard();
  for (const KeptFormat &f : kept.formats) {
    if (opened && SetClipboardData(f.format, f.copy))
      ++put;
    else
      FreeFormat(f);
  }
  if (opened) CloseClipboard();
  if (owner) DestroyWindow(owner);
  kept.formats.clear();
  return put;
}

#include "panel/dialog_layout.h"

namespace {

const uint16_t kExtendedSignature = 0xFFFF;
const DWORD kSetFont = 0x40;  // DS_SETFONT

// Reads the template's little-endian fields in order; once a read runs
// past the end, every later one fails too.
struct Reader {
  const uint8_t *bytes;
  size_t size, at;
  bool ok;

  uint16_t Word() {
    if (at + 2 > size) ok = false;
    if (!ok) return 0;
    uint16_t value = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
    at += 2;
    return value;
  }
  DWORD Dword() {
    DWORD low = Word();
    return low | static_cast<DWORD>(Word()) << 16;
  }
  LONG Short() { return static_cast<int16_t>(Word()); }
  uint8_t Byte() {
    if (at + 1 > size) ok = false;
    return ok ? bytes[at++] : 0;
  }
  // A name or an ordinal (0xFFFF and a number), or nothing (a lone 0).
  void SkipNameOrOrdinal() {
    uint16_t first = Word();
    if (first == 0xFFFF) {
      Word();
      return;
    }
    while (ok && first != 0) first = Word();
  }
  // A zero-ended UTF-16 string, kept up to its room, the rest passed over.
  void String(uint16_t *into, int room) {
    int length = 0;
    for (uint16_t c = Word(); ok && c != 0; c = Word())
      if (length < room - 1) into[length++] = c;
    into[length] = 0;
  }
  void AlignToDword() { at = (at + 3) & ~static_cast<size_t>(3); }
};

// a * b / c rounded half away from zero, as MulDiv rounds.
LONG MulDivRounded(LONG a, LONG b, LONG c) {
  int64_t product = static_cast<int64_t>(a) * b;
  int64_t half = c / 2;
  int64_t q = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<LONG>(q);
}

}  // namespace

bool ReadDialogTemplate(const uint8_t *bytes, size_t size, DialogTemplate *read) {
  Reader r = {bytes, size, 0, true};
  if (r.Word() != 1 || r.Word() != kExtendedSignature) return false;
  r.Dword();  // help id
  r.Dword();  // extended style
  DWORD style = r.Dword();
  int count = r.Word();
  r.Short();  // the dialog's own place
  r.Short();
  read->cx = r.Short();
  read->cy = r.Short();
  r.SkipNameOrOrdinal();  // menu
  r.SkipNameOrOrdinal();  // class
  uint16_t title[1];
  r.String(title, 1);
  if (!r.ok || !(style & kSetFont) || count > kTemplateControlsMax) return false;
  read->pointSize = r.Word();
  read->weight = r.Word();
  read->italic = r.Byte() != 0;
  read->charset = r.Byte();
  r.String(read->face, kTemplateFaceMax);
  read->controlCount = count;
  for (int i = 0; i < count && r.ok; ++i) {
    r.AlignToDword();
    r.Dword();  // help id
    r.Dword();  // extended style
    r.Dword();  // style
    TemplateControl &control = read->controls[i];
    control.units.x = r.Short();
    control.units.y = r.Short();
    control.units.cx = r.Short();
    control.units.cy = r.Short();
    control.id = r.Dword();
    r.SkipNameOrOrdinal();  // class
    r.SkipNameOrOrdinal();  // title
    uint16_t extra = r.Word();
    r.at += extra;
  }
  return r.ok && r.at <= size;
}

RECT ControlRectAt(const DialogUnits &units, POINT baseUnits) {
  LONG left = MulDivRounded(units.x, baseUnits.x, 4);
  LONG top = MulDivRounded(units.y, baseUnits.y, 8);
  RECT rc = {left, top, left + MulDivRounded(units.cx, baseUnits.x, 4),
             top + MulDivRounded(units.cy, baseUnits.y, 8)};
  return rc;
}

RECT WindowRectToHold(const RECT &suggested, SIZE frame, const DialogTemplate &dialog,
                      POINT baseUnits) {
  DialogUnits whole = {0, 0, dialog.cx, dialog.cy};
  RECT client = ControlRectAt(whole, baseUnits);
  RECT rc = suggested;
  if (rc.right - rc.left < client.right + frame.cx) rc.right = rc.left + client.right + frame.cx;
  if (rc.bottom - rc.top < client.bottom + frame.cy) rc.bottom = rc.top + client.bottom + frame.cy;
  return rc;
}

LONG DialogFontHeight(LONG pointSize, LONG dpi) { return -MulDivRounded(pointSize, dpi, 72); }

POINT DialogBaseUnits(LONG widthOfTheLetters, LONG textHeight) {
  POINT units = {(widthOfTheLetters / 26 + 1) / 2, textHeight};
  return units;
}

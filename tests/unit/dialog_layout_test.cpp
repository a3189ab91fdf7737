// The panel's template read as the dialog manager reads it, and its
// controls laid out for another dpi.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/dialog_layout.h"

namespace {

// An extended dialog template written out field by field, as the resource
// compiler writes it.
class TemplateBytes {
 public:
  void Word(uint16_t w) {
    bytes.push_back(static_cast<uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
  }
  void Dword(uint32_t d) {
    Word(static_cast<uint16_t>(d & 0xFFFF));
    Word(static_cast<uint16_t>(d >> 16));
  }
  void Text(const std::string &text) {
    for (char c : text) Word(static_cast<uint16_t>(c));
    Word(0);
  }
  void Align() {
    while (bytes.size() % 4) bytes.push_back(0);
  }
  std::vector<uint8_t> bytes;
};

struct Control {
  uint32_t id;
  DialogUnits units;
  const char *className;  // 0: the button class's ordinal
  const char *caption;
};

const Control kControls[] = {
    {5102, {12, 2, 90, 12}, 0, "Allow  cursor + F8 / F9"},
    {2000, {140, 3, 8, 8}, "Static", "N"},
    {4000, {10, 24, 197, 50}, "Edit", ""},
    {6000, {10, 132, 89, 12}, "msctls_trackbar32", "ALPHA"},
    {5011, {102, 197, 104, 11}, 0, "WS_EX_NOACTIVATE"},
};

std::vector<uint8_t> PanelLikeTemplate(uint32_t style = 0x92CF0040, size_t controls = 5,
                                       uint16_t extraOfLast = 0) {
  TemplateBytes t;
  t.Word(1);
  t.Word(0xFFFF);
  t.Dword(0);           // help id
  t.Dword(0x18);        // WS_EX_TOPMOST | WS_EX_ACCEPTFILES
  t.Dword(style);
  t.Word(static_cast<uint16_t>(controls));
  for (int16_t v : {250, 20, 230, 220}) t.Word(static_cast<uint16_t>(v));
  t.Word(0);            // no menu
  t.Word(0);            // the dialog class
  t.Word(0);            // no title
  t.Word(8);            // points
  t.Word(0);            // weight
  t.Word(0x0100);       // not italic (low byte), character set 1 (high byte)
  t.Text("MS Sans Serif");
  for (size_t i = 0; i < controls; ++i) {
    const Control &c = kControls[i];
    t.Align();
    t.Dword(0);
    t.Dword(0);
    t.Dword(0x54000003);
    for (LONG v : {c.units.x, c.units.y, c.units.cx, c.units.cy}) t.Word(static_cast<uint16_t>(v));
    t.Dword(c.id);
    if (c.className) {
      t.Text(c.className);
    } else {
      t.Word(0xFFFF);
      t.Word(0x0080);
    }
    t.Text(c.caption);
    uint16_t extra = i + 1 == controls ? extraOfLast : 0;
    t.Word(extra);
    for (uint16_t b = 0; b < extra; ++b) t.bytes.push_back(0xAB);
  }
  return t.bytes;
}

TEST(DialogTemplate, ReadsTheFontAndEveryControlsUnits) {
  std::vector<uint8_t> bytes = PanelLikeTemplate();
  DialogTemplate read;
  ASSERT_TRUE(ReadDialogTemplate(bytes.data(), bytes.size(), &read));
  EXPECT_EQ(read.cx, 230);
  EXPECT_EQ(read.cy, 220);
  EXPECT_EQ(read.pointSize, 8);
  EXPECT_EQ(read.weight, 0);
  EXPECT_FALSE(read.italic);
  EXPECT_EQ(read.charset, 1);
  std::string face;
  for (const uint16_t *c = read.face; *c; ++c) face += static_cast<char>(*c);
  EXPECT_EQ(face, "MS Sans Serif");
  ASSERT_EQ(read.controlCount, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(read.controls[i].id, kControls[i].id) << i;
    EXPECT_EQ(read.controls[i].units.x, kControls[i].units.x) << i;
    EXPECT_EQ(read.controls[i].units.y, kControls[i].units.y) << i;
    EXPECT_EQ(read.controls[i].units.cx, kControls[i].units.cx) << i;
    EXPECT_EQ(read.controls[i].units.cy, kControls[i].units.cy) << i;
  }
}

// What the reader refuses, each case beside the template it would take.
TEST(DialogTemplate, RefusesWhatIsNoExtendedTemplateWithAFontOrEndsEarly) {
  std::vector<uint8_t> whole = PanelLikeTemplate(0x92CF0040, 5, 6);
  DialogTemplate read;
  EXPECT_TRUE(ReadDialogTemplate(whole.data(), whole.size(), &read)) << "extra data after the last";
  EXPECT_FALSE(ReadDialogTemplate(whole.data(), whole.size() - 1, &read)) << "its extra data cut";
  std::vector<uint8_t> noFont = PanelLikeTemplate(0x92CF0000);
  EXPECT_FALSE(ReadDialogTemplate(noFont.data(), noFont.size(), &read)) << "no DS_SETFONT";
  std::vector<uint8_t> plain = PanelLikeTemplate();
  plain[2] = 0;  // the signature of a plain DLGTEMPLATE's style word
  plain[3] = 0;
  EXPECT_FALSE(ReadDialogTemplate(plain.data(), plain.size(), &read)) << "not extended";
  for (size_t cut : {size_t{0}, size_t{10}, size_t{40}, plain.size() / 2})
    EXPECT_FALSE(ReadDialogTemplate(whole.data(), cut, &read)) << "cut at " << cut;
  std::vector<uint8_t> many = PanelLikeTemplate();
  many[16] = kTemplateControlsMax + 1;  // the control count's low byte
  EXPECT_FALSE(ReadDialogTemplate(many.data(), many.size(), &read)) << "more controls than room";
}

// The dialog manager converts the corner and the size each on its own, and
// MulDiv rounds halves away from zero.
TEST(DialogLayout, ControlRectsFromUnitsAtTheFontsBaseUnits) {
  struct Case {
    DialogUnits units;
    POINT baseUnits;
    RECT expected;
  };
  const Case cases[] = {
      {{102, 75, 105, 13}, {6, 13}, {153, 122, 153 + 158, 122 + 21}},   // 96 dpi on Windows
      {{102, 75, 105, 13}, {7, 13}, {179, 122, 179 + 184, 122 + 21}},   // Wine's font at 96 dpi
      {{102, 75, 105, 13}, {10, 19}, {255, 178, 255 + 263, 178 + 31}},  // Wine's at 144 dpi
      {{10, 24, 197, 50}, {9, 20}, {23, 60, 23 + 443, 60 + 125}},
      {{0, 0, 0, 0}, {9, 20}, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    RECT rc = ControlRectAt(c.units, c.baseUnits);
    EXPECT_EQ(rc.left, c.expected.left) << c.units.x << " at " << c.baseUnits.x;
    EXPECT_EQ(rc.top, c.expected.top) << c.units.y << " at " << c.baseUnits.y;
    EXPECT_EQ(rc.right, c.expected.right) << c.units.cx << " at " << c.baseUnits.x;
    EXPECT_EQ(rc.bottom, c.expected.bottom) << c.units.cy << " at " << c.baseUnits.y;
  }
}

// The suggested rectangle, grown where its client area would not hold the
// dialog's 230 x 220 units at the new base units: Wine's fonts at 144 and
// 96 dpi (10 x 19 and 7 x 13) do not shrink in step with the dpi.
TEST(DialogLayout, WindowTakesTheSuggestedRectangleGrownToHoldTheDialog) {
  DialogTemplate dialog = {};
  dialog.cx = 230;
  dialog.cy = 220;
  struct Case {
    const char *what;
    RECT suggested;
    SIZE frame;
    POINT baseUnits;
    RECT expected;
  };
  const Case cases[] = {
      {"from 144 to 96 dpi", {100, 50, 490, 424}, {8, 27}, {7, 13}, {100, 50, 511, 435}},
      {"from 96 to 144 dpi", {100, 50, 716, 627}, {10, 38}, {10, 19}, {100, 50, 716, 627}},
      {"wide enough, too short", {0, 0, 700, 300}, {8, 27}, {7, 13}, {0, 0, 700, 385}},
      {"exactly the dialog", {-20, -30, 391, 355}, {8, 27}, {7, 13}, {-20, -30, 391, 355}},
  };
  for (const Case &c : cases) {
    RECT rc = WindowRectToHold(c.suggested, c.frame, dialog, c.baseUnits);
    EXPECT_EQ(rc.left, c.expected.left) << c.what;
    EXPECT_EQ(rc.top, c.expected.top) << c.what;
    EXPECT_EQ(rc.right, c.expected.right) << c.what;
    EXPECT_EQ(rc.bottom, c.expected.bottom) << c.what;
  }
}

TEST(DialogLayout, FontHeightIsItsPointsAtTheDpi) {
  struct Case {
    LONG points, dpi, height;
  };
  for (const Case &c : {Case{8, 96, -11}, Case{8, 120, -13}, Case{8, 144, -16}, Case{8, 192, -21},
                        Case{9, 96, -12}, Case{8, 72, -8}})
    EXPECT_EQ(DialogFontHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
}

// The average of 52 letters, rounded: Windows' MS Sans Serif at 96 dpi
// writes them 312 pixels wide (6 per letter), 13 high.
TEST(DialogLayout, BaseUnitsAreTheLettersAverageWidthAndTheFontsHeight) {
  struct Case {
    LONG width, height;
    POINT units;
  };
  for (const Case &c : {Case{312, 13, {6, 13}}, Case{337, 13, {6, 13}}, Case{338, 13, {7, 13}},
                        Case{520, 19, {10, 19}}, Case{0, 0, {0, 0}}}) {
    POINT units = DialogBaseUnits(c.width, c.height);
    EXPECT_EQ(units.x, c.units.x) << c.width;
    EXPECT_EQ(units.y, c.units.y) << c.height;
  }
}

}  // namespace

#include "atlas/verdict.h"

namespace {

int ChannelDistance(uint32_t a, uint32_t b, int shift) {
  int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
  return d < 0 ? -d : d;
}

bool Alike(uint32_t a, uint32_t b) {
  return ChannelDistance(a, b, 0) <= kChannelTolerance &&
         ChannelDistance(a, b, 8) <= kChannelTolerance &&
         ChannelDistance(a, b, 16) <= kChannelTolerance;
}

// The capture's pixel where the display shows one, or kUnseen.
uint32_t CapturedAt(PixelView capture, int x, int y) {
  return x < capture.width && y < capture.height ? capture.pixels[y * capture.width + x] : kUnseen;
}

// The colour most of the compared pixels have, if any has more than half
// (one pass of the majority vote), and how many have it.
struct Majority {
  uint32_t colour;
  long count;
};

Majority MajorityColour(PixelView capture, PixelView display) {
  uint32_t candidate = kUnseen;
  long votes = 0;
  for (int y = 0; y < display.height; ++y)
    for (int x = 0; x < display.width; ++x) {
      if (display.pixels[y * display.width + x] == kUnseen) continue;
      uint32_t c = CapturedAt(capture, x, y);
      if (votes == 0) candidate = c;
      votes += c == candidate ? 1 : -1;
    }
  long count = 0;
  for (int y = 0; y < display.height; ++y)
    for (int x = 0; x < display.width; ++x)
      if (display.pixels[y * display.width + x] != kUnseen && CapturedAt(capture, x, y) == candidate)
        ++count;
  return Majority{candidate, count};
}

}  // namespace

Judgement Judge(PixelView capture, PixelView display) {
  long seen = 0, alike = 0;
  for (int y = 0; y < display.height; ++y)
    for (int x = 0; x < display.width; ++x) {
      uint32_t shown = display.pixels[y * display.width + x];
      if (shown == kUnseen) continue;
      ++seen;
      uint32_t captured = CapturedAt(capture, x, y);
      if (captured != kUnseen && Alike(captured, shown)) ++alike;
    }
  if (seen == 0) return Judgement{Verdict::kOther, 0, 0};
  int percent = static_cast<int>(alike * 100 / seen);
  if (percent >= kSamePercent) return Judgement{Verdict::kSame, percent, 0};
  Majority majority = MajorityColour(capture, display);
  if (majority.colour != kUnseen && majority.count * 100 >= kBlankPercent * seen)
    return Judgement{Verdict::kBlank, percent, majority.colour};
  return Judgement{Verdict::kOther, percent, 0};
}

const char *VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kSame: return "same";
    case Verdict::kBlank: return "blank";
    case Verdict::kOther: return "other";
  }
  return "?";
}

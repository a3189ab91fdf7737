#include "atlas/cells.h"

#include <stdio.h>

const char *VerdictText(const AtlasCell &cell) {
  return cell.notMeasured.empty() && cell.present && cell.displayRead
             ? VerdictName(cell.judgement.verdict)
             : "-";
}

std::string VisibleFrameText(const AtlasCell &cell) {
  bool known = cell.frameWidth > 0 && cell.frameHeight > 0;
  bool smaller = cell.frameWidth != cell.targetWidth || cell.frameHeight != cell.targetHeight;
  return known && smaller ? "visible frame " + SizeText(cell.frameWidth, cell.frameHeight) : "";
}

std::string WhyNotMeasured(const AtlasCell &cell) {
  std::string text = cell.notMeasured;
  for (char &c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

void LeaveOutBeyond(AtlasPicture *picture, ScreenRect area, const std::vector<ScreenRect> &within) {
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      int sx = area.left + x, sy = area.top + y;
      bool inside = false;
      for (const ScreenRect &r : within)
        inside = inside || (sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom);
      if (!inside) picture->pixels[static_cast<size_t>(y) * picture->width + x] = kUnseen;
    }
}

std::string SystemLine(const AtlasSystem &system) {
  return system.name + ", " + std::to_string(system.bits) + "-bit";
}

std::string SizeText(int width, int height) {
  char text[32];
  snprintf(text, sizeof text, "%dx%d", width, height);
  return text;
}

std::string MillisecondsText(double ms) {
  char text[32];
  snprintf(text, sizeof text, "%.1f", ms);
  return text;
}

std::string ColourText(uint32_t colour) {
  char text[8];
  snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(colour & 0xFF),
           static_cast<unsigned>((colour >> 8) & 0xFF),
           static_cast<unsigned>((colour >> 16) & 0xFF));
  return text;
}

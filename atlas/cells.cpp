#include "atlas/cells.h"

#include <stdio.h>

const char *VerdictText(const AtlasCell &cell) {
  return cell.present && cell.displayRead ? VerdictName(cell.judgement.verdict) : "-";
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

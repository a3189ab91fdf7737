#include "atlas/cells.h"

const char *VerdictText(const AtlasCell &cell) {
  return cell.present && cell.displayRead ? VerdictName(cell.judgement.verdict) : "-";
}

std::string SystemLine(const AtlasSystem &system) {
  return system.name + ", " + std::to_string(system.bits) + "-bit";
}

// The atlas's measurements: every chosen target made in turn, pinned in the
// panel, and every capture method clicked on it, each capture judged
// against what the display showed just before.
#pragma once

#include <string>
#include <vector>

#include "atlas/cells.h"
#include "atlas/display.h"
#include "atlas/panel_link.h"
#include "atlas/scenes.h"

struct AtlasMethod {
  int id;  // the panel's button
  const char *name;
  const char *title;
};
extern const AtlasMethod kMethods[];
extern const size_t kMethodCount;

struct Measured {
  std::vector<AtlasCell> cells;
  std::vector<AtlasPicture> displays;  // per target
  std::vector<AtlasPicture> captures;  // per cell
  std::string failure;                 // why the atlas is not whole, if it is not
};

// Called before each cell: its number from 1, the count, the cell.
typedef void (*Progress)(size_t number, size_t count, const AtlasCell &cell);

// Measures targets (pointers into kTargets) through the started panel. A
// target whose scene cannot be made or pinned has its cells recorded as not
// measured, with why. Ends early, with failure set, when the panel stops
// answering or the user asks to stop; no scene is left behind either way.
Measured Measure(const PanelLink &panel, const std::vector<const AtlasTarget *> &targets,
                 const DisplaySource &display, Progress progress);

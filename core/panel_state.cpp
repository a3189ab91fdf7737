/*
 * Defines the single program-state record that every handler shares.
 */
#include "core/panel_state.h"

PanelState gPanel;

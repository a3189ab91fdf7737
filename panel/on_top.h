// The top-most panel kept on top of the screen as it is on top of the
// z-order.
#pragma once

// Called after every tick: places the panel on top again when the visible
// top-level windows changed, where it is first in the z-order.
void KeepPanelOnTop();

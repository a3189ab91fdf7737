// The top-most panel kept on top of the screen as it is on top of the
// z-order.
#pragma once

// Called after every tick: where the display stacks windows on terms of its
// own, places the panel on top again when the visible top-level windows
// changed, where no other program's window comes before it in the z-order.
void KeepPanelOnTop();

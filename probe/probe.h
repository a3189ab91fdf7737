// The probe, driven by its tick: ten times a second the cursor, the pixel
// under it and the window under it are read, the target follows unless it
// is pinned, and the report about it is refreshed.
#pragma once

// Runs on every timer message of the panel. A tick waits on the target,
// and meanwhile the panel's thread handles messages sent to it: a timer
// message taken then starts no second tick. The timer is re-armed at the
// end unless a close was asked for meanwhile (PanelState::closePending),
// which the panel then carries out.
void ProbeTick();
// The F9 action: the CAPTUREBLT pixel under the cursor becomes the key
// colour, and the controls painted in it repaint.
void CaptureColorKey();

// The layered projection: the target's own WM_PRINT image given to it as
// its layered picture with UpdateLayeredWindow, blended by the alpha or the
// colour key of the layering settings.
#pragma once

// The print goes into a fresh capture buffer, which the panel does not show
// and the clipboard does not get. On success the layered mode becomes
// UpdateLayeredWindow's. Not made while a capture runs.
void UpdateLayered();

// The capture put on the clipboard as a bitmap.
#pragma once

// A capture that does not reach the clipboard sets the last result to 0;
// an empty capture leaves the clipboard alone.
void PutOnClipboard();

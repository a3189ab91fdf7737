// The capture methods: the target's image copied by one of them into a
// fresh capture buffer, shown in the panel and put on the clipboard.
#pragma once

#include "platform/win32.h"

// IDC_PRINTWINDOW, IDC_WM_PRINT, IDC_BITBLT, IDC_BITBLT_CAPTUREBLT or
// IDC_PRINTWINDOW_M; IDC_UPDATELAYERED hands the copy to the target as its
// layered picture instead (target/projection.h).
void CaptureTarget(UINT method);
void AlphaPrintCapture();

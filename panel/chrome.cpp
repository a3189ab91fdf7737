/*
 * Each transform flips one frame bit, derives the caption boxes from it and returns the new style
 * words for the caller to apply.
 */
#include "panel/chrome.h"

ChromeStyles WithHelpButtonToggled(ChromeStyles s) {
  const DWORD boxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  if (!(s.exStyle & WS_EX_CONTEXTHELP)) {
    s.exStyle |= WS_EX_CONTEXTHELP;
    s.style &= ~boxes;
  } else {
    s.exStyle &= ~static_cast<DWORD>(WS_EX_CONTEXTHELP);
    // Without a resizing frame, maximise stays off.
    if (s.style & WS_THICKFRAME)
      s.style |= boxes;
    else
      s.style = (s.style | WS_MINIMIZEBOX) & ~static_cast<DWORD>(WS_MAXIMIZEBOX);
  }
  return s;
}

DWORD WithResizingToggled(DWORD style) {
  const DWORD bits = WS_THICKFRAME | WS_MAXIMIZEBOX;
  return (style & WS_THICKFRAME) ? (style & ~bits) : (style | bits);
}

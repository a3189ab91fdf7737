// Mirroring the target's style bits into the check boxes, and writing a
// clicked bit back into the target.
#include "target/styles.h"

#include "core/ids.h"
#include "core/panel_state.h"
#include "target/style_bits.h"

namespace {

// Returns a reference into gPanel's cached copy of the target's style word, so StyleToggle edits
// the cache in place before writing it back. Window, and any other value, maps to styleTarget.
DWORD &CachedWord(StyleWord word) {
  switch (word) {
    case StyleWord::Extended: return gPanel.exStyleTarget;
    case StyleWord::Class: return gPanel.classStyleTarget;
    case StyleWord::Window: break;
  }
  return gPanel.styleTarget;
}

// Writes a style word back into the target; returns what the call returned.
DWORD ApplyWord(const StyleBit &row, DWORD word, bool checked) {
  HWND target = gPanel.hwndTarget;
  switch (row.word) {
    case StyleWord::Extended:
      // SetWindowLongA and SetClassLongA return the previous value, so lastResult shows the old
      // word.
      return static_cast<DWORD>(SetWindowLongA(target, GWL_EXSTYLE, static_cast<LONG>(word)));
    case StyleWord::Class:
      return static_cast<DWORD>(SetClassLongA(target, GCL_STYLE, static_cast<LONG>(word)));
    case StyleWord::Window: break;  // visibility goes through ShowWindow
  }
  // For WS_VISIBLE the computed word is not written. ShowWindow shows or hides the target and
  // returns whether it was visible before.
  return static_cast<DWORD>(ShowWindow(target, checked ? SW_SHOWNORMAL : SW_HIDE));
}

// The colour-key check box chooses the layered flags and re-applies the
// last layered call, if any, by clicking its button.
void ColorKeyToggled(bool checked) {
  gPanel.layeredFlags = checked ? LWA_FLAG_COLORKEY : LWA_FLAG_ALPHA;
  // layeredMode holds the ID of the layered button whose call last succeeded. BM_CLICK runs that
  // call again under the new flags. With no such call yet, lastResult shows the check state.
  if (gPanel.layeredMode != 0)
    gPanel.lastResult = static_cast<DWORD>(
        SendDlgItemMessageA(gPanel.hwndPanel, gPanel.layeredMode, BM_CLICK, 0, 0));
  else
    gPanel.lastResult = checked;
}

}  // namespace

void SyncStyleChecks(HWND target) {
  gPanel.exStyleTarget = static_cast<DWORD>(GetWindowLongA(target, GWL_EXSTYLE));
  gPanel.classStyleTarget = GetClassLongA(target, GCL_STYLE);
  gPanel.styleTarget = static_cast<DWORD>(GetWindowLongA(target, GWL_STYLE));
  for (int i = STYLE_BIT_COUNT - 1; i >= 0; --i) {
    const StyleBit &row = kStyleBits[i];
    WPARAM want = (CachedWord(row.word) & row.bit) ? BST_CHECKED : BST_UNCHECKED;
    // BM_SETCHECK is sent only where the box differs from the cached bit, so a tick that finds no
    // change leaves the boxes alone.
    if (static_cast<WPARAM>(SendDlgItemMessageA(gPanel.hwndPanel, row.control, BM_GETCHECK, 0, 0)) != want)
      SendDlgItemMessageA(gPanel.hwndPanel, row.control, BM_SETCHECK, want, 0);
    if (row.menuMirror)
      CheckMenuItem(gPanel.hSysMenu, row.menuMirror, want ? MF_CHECKED : MF_UNCHECKED);
  }
}

void StyleToggle(UINT id, HWND checkBox) {
  bool checked = SendMessageA(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
  // Unchecking WS_EX_LAYERED forgets the layered mode, so later alpha or colour-key changes
  // re-apply no layered call.
  if (id == IDC_WS_EX_LAYERED && !checked) gPanel.layeredMode = 0;
  if (const StyleBit *row = FindStyleBit(id)) {
    DWORD &word = CachedWord(row->word);
    word = ApplyCheck(word, row->bit, checked);
    gPanel.lastResult = ApplyWord(*row, word, checked);
  } else {
    ColorKeyToggled(checked);
  }
  // This runs after either branch, the colour-key one too: the target gets SetWindowPos with
  // SWP_STYLE_CHANGED and a full repaint, children included.
  SetWindowPos(gPanel.hwndTarget, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED);
  RedrawWindow(gPanel.hwndTarget, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ToggleTargetCaption() {
  // The menu mark, not the target's current style, decides whether the caption is added or
  // removed.
  UINT state = GetMenuState(gPanel.hSysMenu, IDM_WS_CAPTION, MF_BYCOMMAND);
  DWORD style = static_cast<DWORD>(GetWindowLongA(gPanel.hwndTarget, GWL_STYLE));
  CaptionToggle toggle = WithCaptionToggled(state, style);
  // lastResult is not touched, so the report's result still shows the call made before the toggle.
  SetWindowLongA(gPanel.hwndTarget, GWL_STYLE, static_cast<LONG>(toggle.style));
  SetWindowPos(gPanel.hwndTarget, 0, 0, 0, 0, 0, SWP_STYLE_CHANGED_NOACTIVATE);
  CheckMenuItem(gPanel.hSysMenu, IDM_WS_CAPTION, toggle.menuState);
}

#!/usr/bin/env bash
# The capture atlas's figures as Markdown: a table per system, then every
# cell where the systems differ, in words. Written by scripts/atlas.sh.
#   scripts/atlas-table.sh FIRST.tsv SECOND.tsv
set -euo pipefail
cat <<'HEAD'
# The capture atlas

What each of LUMIPANE's capture methods gives for windows of nine kinds, as
the panel shows it: pointed at the window, pinned, the method's button
clicked, the picture read back from the clipboard. The atlas program
(`lumipane-atlas.exe`) makes the pictures and the figures (`wine8.tsv`,
`wine10.tsv`) under each Wine, and `make atlas` makes them and this page
anew. On Windows the same program makes the atlas of that system; what
Windows 10 and 11 are documented to give, cell by cell with the sources and
not measured, is in [windows.md](windows.md).

Each cell gives the verdict against what the display showed in the
window's rectangle just before the capture, with the share of pixels that
match: **same** (at least 95 %), **blank** (one colour, named, over at
least 98 % of the picture) or **other** (other content: what covered the
window, the window without its layering, or some of each); then the call's
result as the report shows it (`rv`), the size of the picture on the
clipboard and the time the click took. Only what the window shows on the
screen is compared: where it lies partly off the screens (or in a gap that
monitors of different sizes leave), only the part on them; where its
visible frame is smaller than its window rectangle (the invisible resize
borders of Windows 10 and 11), only the visible frame, whose size the cell
then gives. In the picture, what was left out is drawn as a grey
checkerboard. A window that could not be measured (it did not show, or
another program's window covered it) is recorded as not measured, with
why.

The windows are the atlas program's own, each made by a process of its own
(the first eight, the eighth having stopped answering messages for more
than five seconds), and Wine's notepad. Every one is a window of another
process than the panel's; what the display showed was read from the X
display.

How the atlas program works: for each of the nine kinds of window in turn
it makes the window (a process of its own, top-most so that it opens above
every other window but the panel; notepad for the last), points
the panel at it, pins it, and clicks each of the six capture buttons,
reading the result from the report and the picture from the clipboard.
What the display showed is read just before each capture: from the screen
(a CAPTUREBLT copy of the screen DC, layered windows included) or, with
`--display=x11`, from the X display, since Wine's screen DC misses what
windows show through surfaces of their own. A click that the panel has
not finished handling within three seconds is recorded as blocked, with no
picture.

AlphaPrintWindow waits until the window's repaint is over, but Wine puts a
process's painting on the display only when that process next waits for
messages, so for most programs the copy races that hand-over and now and
then lacks a piece of the window (notepad's cell varies so). The atlas's
own windows put their painting on the display before their paint is over,
so their cells do not vary.

*This page is written by `scripts/atlas-table.sh` from the two `.tsv`
files, when `make atlas` runs: edit the script, not the page.*

HEAD
awk -F'\t' -f "$(dirname "$0")/atlas-table.awk" "$1" "$2"

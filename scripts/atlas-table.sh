#!/usr/bin/env bash
# The capture atlas's figures as Markdown: a table per system, then every
# cell where the systems differ, in words. Written by scripts/atlas.sh.
#   scripts/atlas-table.sh FIRST.tsv SECOND.tsv
set -euo pipefail
cat <<'HEAD'
# The capture atlas

What each of LUMIPANE's capture methods gives for windows of nine kinds, as
the panel shows it: pointed at the window, pinned, the method's button
clicked, the picture read back from the clipboard. `make atlas` makes this
page, the pictures and the figures (`wine8.tsv`, `wine10.tsv`) anew.

Each cell gives the verdict against what the display showed in the
window's rectangle just before the capture, with the share of pixels that
match: **same** (at least 95 %), **blank** (one colour, named, over at
least 98 % of the picture) or **other** (other content: what covered the
window, the window without its layering, or some of each); then the call's
result as the report shows it (`rv`), the size of the picture on the
clipboard and the time the click took. Where a window lies partly off the
screen, only what the display showed is compared.

The windows are the test's own (the first seven), a process of the test's
that has stopped answering messages for more than five seconds, and Wine's
notepad. Every one is a window of another process than the panel's.

HEAD
awk -F'\t' '
  function cellText(f,   s) {
    if (f["verdict"] == "-") s = f["note"] == "blocked" ? "blocked, no picture" : "no picture"
    else s = "**" f["verdict"] "** " f["match"] (f["colour"] != "-" ? " (" f["colour"] ")" : "")
    return s "<br>rv " f["rv"] (f["size"] != "-" ? " · " f["size"] : "") " · " f["ms"] " ms"
  }
  function said(sys, key,   s) {
    s = "rv " rv[sys, key]
    if (verdict[sys, key] == "-") return s ", " (note[sys, key] == "blocked" ? "blocked until the window'"'"'s process ended, " : "") "no picture"
    return s ", " verdict[sys, key] (colour[sys, key] != "-" ? " (" colour[sys, key] ")" : "") " " share[sys, key]
  }
  FNR == 1 {
    sys = ++systems; name[sys] = substr($0, 3)
    picture[sys] = FILENAME; sub(/.*\//, "", picture[sys]); sub(/\.tsv$/, ".png", picture[sys])
    next
  }
  $1 == "target" { next }
  {
    key = $1 SUBSEP $3
    if (sys == 1) {
      if (!($1 in targetSeen)) { targetSeen[$1] = 1; targets[++nt] = $1; ttitle[$1] = $2 }
      if (!($3 in methodSeen)) { methodSeen[$3] = 1; methods[++nm] = $3; mtitle[$3] = $4 }
    }
    rv[sys, key] = $5; ms[sys, key] = $6; size[sys, key] = $7; verdict[sys, key] = $8
    share[sys, key] = $9; colour[sys, key] = $10; note[sys, key] = $11
  }
  END {
    for (s = 2; s >= 1; --s) {
      printf "## %s\n\n![%s](%s)\n\n| window |", name[s], name[s], picture[s]
      for (m = 1; m <= nm; ++m) printf " %s |", mtitle[methods[m]]
      printf "\n|---|"
      for (m = 1; m <= nm; ++m) printf "---|"
      printf "\n"
      for (t = 1; t <= nt; ++t) {
        printf "| %s |", ttitle[targets[t]]
        for (m = 1; m <= nm; ++m) {
          key = targets[t] SUBSEP methods[m]
          split("", f)
          f["verdict"] = verdict[s, key]; f["match"] = share[s, key]; f["colour"] = colour[s, key]
          f["rv"] = rv[s, key]; f["size"] = size[s, key]; f["ms"] = ms[s, key]; f["note"] = note[s, key]
          printf " %s |", cellText(f)
        }
        printf "\n"
      }
      printf "\n"
    }
    printf "## Where %s and %s differ\n\n", name[1], name[2]
    printf "In the call'"'"'s result, the verdict or the picture'"'"'s size (times and the share of matching pixels aside):\n\n"
    differ = 0
    for (t = 1; t <= nt; ++t)
      for (m = 1; m <= nm; ++m) {
        key = targets[t] SUBSEP methods[m]
        if (rv[1, key] == rv[2, key] && verdict[1, key] == verdict[2, key] && size[1, key] == size[2, key]) continue
        printf "- %s, %s: %s gives %s; %s gives %s.\n", ttitle[targets[t]], mtitle[methods[m]], \
          name[1], said(1, key), name[2], said(2, key)
        ++differ
      }
    if (!differ) printf "- nowhere.\n"
  }' "$1" "$2"

# The tables and the differences of scripts/atlas-table.sh, from the two
# systems' figures (tab-separated, one cell a line):
#   awk -F'\t' -f scripts/atlas-table.awk FIRST.tsv SECOND.tsv
  # The note's remarks: "blocked" or "display not read", then "visible frame
  # WxH" where only that was compared, "; " between them; or "not measured:
  # <why>" alone.
  function notMeasured(note) { return note ~ /^not measured: / }
  function blocked(note) { return note ~ /^blocked(;|$)/ }
  function frameOf(note) { return match(note, /visible frame [0-9]+x[0-9]+/) ? substr(note, RSTART, RLENGTH) : "" }
  function escaped(text) { gsub(/\|/, "\\|", text); return text }
  function cellText(f,   s) {
    if (notMeasured(f["note"])) return escaped(f["note"])
    if (f["verdict"] == "-") s = blocked(f["note"]) ? "blocked, no picture" : "no picture"
    else s = "**" f["verdict"] "** " f["match"] (f["colour"] != "-" ? " (" f["colour"] ")" : "")
    s = s "<br>rv " f["rv"] (f["size"] != "-" ? " · " f["size"] : "") " · " f["ms"] " ms"
    return s (frameOf(f["note"]) != "" ? "<br>" frameOf(f["note"]) : "")
  }
  function said(sys, key,   s) {
    if (notMeasured(note[sys, key])) return "no measurement (" substr(note[sys, key], 15) ")"
    s = "rv " rv[sys, key]
    if (verdict[sys, key] == "-") return s ", " (blocked(note[sys, key]) ? "blocked until the window's process ended, " : "") "no picture"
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
    printf "In the call's result, the verdict or the picture's size (times and the share of matching pixels aside):\n\n"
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
  }

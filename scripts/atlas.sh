#!/usr/bin/env bash
# Makes the capture atlas in docs/atlas: what each of the panel's six
# capture methods gives for windows of nine kinds, under Debian 12's Wine 8
# and Debian 13's Wine 10. For each system: its figures (wineN.tsv), one
# picture (wineN.png: a row per window, a column per method, each capture
# framed in the colour of its verdict), and README.md, the figures as
# tables with the differences between the systems in words.
#
# The x86_64 build drives the panel, so that the times are those of the
# machine and not of the emulator that runs 32-bit programs here.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
take_run_lock atlas
scripts/setup.sh
scripts/build.sh x86_64 >/dev/null
scripts/debian13.sh  # makes the root once per machine

work=build/atlas
rm -rf "$work"
mkdir -p "$work/wine8" "$work/wine10"
on_exit end_jobs
start_job "$work/wine8.log" scripts/atlas-run.sh "$work/wine8"
wine8=${jobs_started[-1]}
start_job "$work/wine10.log" scripts/debian13.sh scripts/atlas-run.sh "$work/wine10"
wine10=${jobs_started[-1]}
status=0
wait "$wine8" || { cat "$work/wine8.log"; status=1; }
wait "$wine10" || { cat "$work/wine10.log"; status=1; }
((status == 0)) || { echo "atlas: a system's atlas was not made"; exit 1; }

font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
width=184  # a cell's width
verdict_colour() {
  case $1 in
    display) echo '#1a237e' ;; same) echo '#2e7d32' ;; blank) echo '#757575' ;; other) echo '#e65100' ;;
    *) echo '#c62828' ;;  # no picture
  esac
}

# A cell: the picture shrunk to fit, framed in its verdict's colour, over
# its figures.
cell() {  # picture, verdict, caption, output
  local frame
  frame=$(verdict_colour "$2")
  if [ -f "$1" ]; then
    convert "$1" -resize 160x120 -bordercolor "$frame" -border 4 \
      -background white -gravity center -extent "${width}x132" "$4.top.png"
  else
    convert -size 168x128 xc:'#eeeeee' -bordercolor "$frame" -border 4 -font "$font" -pointsize 13 \
      -gravity center -fill "$frame" -annotate 0 'no picture' \
      -background white -extent "${width}x136" "$4.top.png"
  fi
  convert -background white -font "$font" -pointsize 11 -gravity center label:"$3" \
    -extent "${width}x" "$4.caption.png"
  convert "$4.top.png" "$4.caption.png" -background white -gravity center -append "$4"
  rm -f "$4.top.png" "$4.caption.png"
}

# One system's picture from its figures and captures.
picture() {  # system directory, output
  local dir=$1 out=$2 tiles=$1/tiles row=() rows=() target=
  mkdir -p "$tiles"
  local header=("$tiles/corner.png")
  convert -size "${width}x28" xc:white "$tiles/corner.png"
  while IFS=$'\t' read -r t ttitle method mtitle rv ms size verdict match colour note; do
    [[ $t == \#* || $t == target ]] && continue
    if [ "$t" != "$target" ]; then
      ((${#row[@]})) && { convert "${row[@]}" +append "$tiles/row-$target.png"; rows+=("$tiles/row-$target.png"); }
      target=$t row=()
      cell "$dir/$t.display.ppm" display "${ttitle//, /$'\n'}
(what the display showed)" "$tiles/$t.display.png"
      row+=("$tiles/$t.display.png")
    fi
    if ((${#rows[@]} == 0)) && [ ! -f "$tiles/head-$method.png" ]; then
      convert -background white -font "$bold" -pointsize 12 -gravity center label:"$mtitle" \
        -extent "${width}x28" "$tiles/head-$method.png"
      header+=("$tiles/head-$method.png")
    fi
    local figures="$verdict${match:+ $match}"
    [ "$verdict" = - ] && figures="no picture"
    [ "$note" = blocked ] && figures="blocked; no picture"
    cell "$dir/$t.$method.ppm" "$verdict" "$figures
rv $rv · $ms ms" "$tiles/$t.$method.png"
    row+=("$tiles/$t.$method.png")
  done <"$dir/atlas.tsv"
  convert "${row[@]}" +append "$tiles/row-$target.png"
  rows+=("$tiles/row-$target.png")
  convert "${header[@]}" +append "$tiles/header.png"
  local system
  system=$(sed -n '1s/^# //p' "$dir/atlas.tsv")
  convert -background white -font "$bold" -pointsize 16 label:"$system: what each capture method gives" \
    "$tiles/header.png" "${rows[@]}" -gravity west -append -bordercolor white -border 10 "$out"
}

mkdir -p docs/atlas
for system in wine8 wine10; do
  picture "$work/$system" "docs/atlas/$system.png"
  cp "$work/$system/atlas.tsv" "docs/atlas/$system.tsv"
done
scripts/atlas-table.sh docs/atlas/wine8.tsv docs/atlas/wine10.tsv >docs/atlas/README.md
echo "atlas: made docs/atlas/wine8.png, docs/atlas/wine10.png and docs/atlas/README.md"

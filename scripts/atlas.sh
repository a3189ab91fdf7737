#!/usr/bin/env bash
# Makes the capture atlas in docs/atlas: what each of the panel's six
# capture methods gives for windows of nine kinds, under Debian 12's Wine 8
# and Debian 13's Wine 10, made by the atlas program (lumipane-atlas.exe).
# For each system: its figures (wineN.tsv) and its picture (wineN.png: a
# row per window, a column per method, each capture framed in the colour of
# its verdict), both as the program wrote them; and README.md, the figures
# as tables with the differences between the systems in words.
#
# The x86_64 build runs, so that the times are those of the machine and not
# of the emulator that runs 32-bit programs here.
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
for system in wine8 wine10; do echo "atlas: $system: $(tr -d '\r' <"$work/$system.log" | grep '^lumipane-atlas: [0-9]* s$')"; done

mkdir -p docs/atlas
for system in wine8 wine10; do
  cp "$work/$system/atlas.png" "docs/atlas/$system.png"
  cp "$work/$system/atlas.tsv" "docs/atlas/$system.tsv"
done
scripts/atlas-table.sh docs/atlas/wine8.tsv docs/atlas/wine10.tsv >docs/atlas/README.md
echo "atlas: made docs/atlas/wine8.png, docs/atlas/wine10.png and docs/atlas/README.md"

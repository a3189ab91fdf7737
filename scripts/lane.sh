#!/usr/bin/env bash
# Re-runs one lane, one suite of it, or one test, with what it needs set up
# and built first:
#   scripts/lane.sh LANE [SUITE | SUITE.TEST]
#   scripts/lane.sh i686-wine10 Layering
#   scripts/lane.sh i686-wine10 Layering.PanelAsItsOwnTargetStaysProjectedAcrossResizeAndCaption
# LANE is one of the lanes in scripts/lib.sh, as the test run's summary
# names them; a test's name may hold gtest's wildcards (Layering.Panel*).
# Every build the lane's entries use is brought up to date first: the i686
# lanes' check of the tests' download packs both builds.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
is_lane "${1%.part[12]}" || { echo "lane: usage: scripts/lane.sh LANE[.part1 | .part2] [SUITE | SUITE.TEST]; the lanes are ${lumipane_lanes[*]}"; exit 2; }
arch=$(lane_arch "$1")
take_run_lock "$1 lane" || exit 1
scripts/setup.sh "$arch" || exit 1
builds=("$arch")
[ "$arch" = i686 ] && [[ -z ${2:-} || ${2:-} == TestsDownload* ]] && builds+=(x86_64)
scripts/build.sh "${builds[@]}" >/dev/null || exit 1
scripts/wine-lane.sh "$@"

#!/usr/bin/env bash
# Re-runs one lane, one suite of it, or one test, with what it needs set up
# and built first:
#   scripts/lane.sh LANE [SUITE | SUITE.TEST]
#   scripts/lane.sh i686-wine10 Layering
#   scripts/lane.sh i686-wine10 Layering.PanelAsItsOwnTargetStaysProjectedAcrossResizeAndCaption
# LANE is one of x86_64-wine8, i686-wine8, x86_64-wine10, i686-wine10, as
# the test run's summary names them; a test's name may hold gtest's
# wildcards (Layering.Panel*).
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
is_lane "${1:-}" || { echo "lane: usage: scripts/lane.sh LANE [SUITE | SUITE.TEST]; the lanes are ${lumipane_lanes[*]}"; exit 2; }
arch=$(lane_arch "$1")
take_run_lock "$1 lane" || exit 1
scripts/setup.sh "$arch" || exit 1
scripts/build.sh "$arch" >/dev/null || exit 1
scripts/wine-lane.sh "$@"

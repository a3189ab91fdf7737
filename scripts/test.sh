#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests and the fuzz run on
# the host, then under Wine 8 and Wine 10, for each build (x86_64, and the
# shipped i686), the checks of its executable and every end-to-end and
# in-process suite. Ends with one summary line.
#
# Four lanes, each a build under a Wine, run side by side, each on its own
# display with its own prefix and wineserver. They start as soon as the two
# Windows builds are done; the host's build and tests run beside them.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
mkdir -p build/logs
# The Debian 13 root for the Wine 10 lanes (once per machine) is made while
# the builds run: it mostly downloads, they mostly compute.
scripts/debian13.sh >build/logs/debian13.log 2>&1 &
root_maker=$!
root_ready() {
  [ -z "$root_maker" ] && return
  wait "$root_maker" || { cat build/logs/debian13.log; exit 1; }
  cat build/logs/debian13.log
  root_maker=
}

lanes=()
start_lane() {  # arch, label
  local run=(scripts/wine-lane.sh)
  case $2 in *wine10) root_ready; run=(scripts/debian13.sh scripts/wine-lane.sh) ;; esac
  "${run[@]}" "$1" "$2" >"build/logs/$2.log" 2>&1 &
  lanes+=("$2:$!")
}

scripts/build.sh i686 x86_64 || exit 1
echo "test: Windows builds done at $SECONDS s"
start_lane i686 i686
start_lane i686 i686-wine10
start_lane x86_64 wine
start_lane x86_64 wine10
scripts/build.sh host fuzz || exit 1

status=0
passed=0 failed=0
count_ctest() {  # log: adds its ctest summary to the totals
  local line total fails
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$1" | tail -n 1)
  if [ -z "$line" ]; then status=1; return; fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  fails=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  [ "$fails" -eq 0 ] || status=1
}
run_ctest() {  # name, build dir, further ctest arguments
  local log=build/logs/$1.log
  ctest --test-dir "$2" --output-on-failure "${@:3}" 2>&1 | tee "$log"
  count_ctest "$log"
}

run_ctest unit build/host
run_ctest fuzz build/fuzz

echo "test: host tests done at $SECONDS s"
for lane in "${lanes[@]}"; do
  wait "${lane#*:}"
  cat "build/logs/${lane%%:*}.log"
  count_ctest "build/logs/${lane%%:*}.log"
done

echo "test: lanes done at $SECONDS s"
echo "all: $passed passed, $failed failed"
exit $status

#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests and the fuzz run on
# the host, then under Wine, for each build (x86_64, and the shipped i686),
# the checks of its executable and every end-to-end and in-process suite.
# Ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

mkdir -p build/logs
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

# The two builds' lanes side by side, each on its own display with its own
# prefix and wineserver: a lane spends most of its time waiting on the
# wineserver and on the panel's ticks, not computing, so two at once take
# little longer than one.
source scripts/wine-env.sh
lane() {  # arch, prefix
  (
    export WINEPREFIX=$2
    start_wine_session || exit 1
    start=$SECONDS
    ctest --test-dir "build/$1" --output-on-failure
    echo "$1 lane: $((SECONDS - start)) s"
  ) >"build/logs/$1.log" 2>&1
}
lane x86_64 "$WINEPREFIX" &
x86_64_lane=$!
lane i686 "$WINEPREFIX-i686" &
wait "$x86_64_lane" $!
for arch in x86_64 i686; do
  cat "build/logs/$arch.log"
  count_ctest "build/logs/$arch.log"
done

echo "all: $passed passed, $failed failed"
exit $status

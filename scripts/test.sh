#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests on the host, the
# checks of both executables, the end-to-end and in-process tests under Wine
# against the x86_64 build, and the end-to-end tests against the shipped
# i686 build. Ends with one summary line.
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

source scripts/wine-env.sh
(
  start_wine_session || exit 1
  ctest --test-dir build/x86_64 --output-on-failure -LE '^i686' 2>&1 | tee build/logs/wine.log
)
count_ctest build/logs/wine.log

# The i686 lane in two halves side by side, each on its own display with
# its own copy of the prefix and its own wineserver: every start of the
# emulated panel keeps one core busy for about a minute.
shared_prefix=$WINEPREFIX
lane_half() {  # label
  local prefix=$lumipane_root/build/wine-$1
  rm -rf "$prefix"
  cp -a "$shared_prefix" "$prefix"
  (
    export WINEPREFIX=$prefix
    start_wine_session || exit 1
    ctest --test-dir build/x86_64 --output-on-failure -L "^$1\$" >"build/logs/$1.log" 2>&1
  )
  rm -rf "$prefix"
}
lane_start=$SECONDS
lane_half i686.a &
half_a=$!
lane_half i686.b &
wait "$half_a" $!
for half in i686.a i686.b; do
  cat "build/logs/$half.log"
  count_ctest "build/logs/$half.log"
done
echo "i686 lane: $((SECONDS - lane_start)) s"

echo "all: $passed passed, $failed failed"
exit $status

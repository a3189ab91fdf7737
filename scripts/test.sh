#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests and the fuzz run on
# the host, then under Wine 8 and Wine 10, for each build (x86_64, and the
# shipped i686), the checks of its executable and every end-to-end and
# in-process suite.
# Ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
mkdir -p build/logs
# The Debian 13 root for the Wine 10 lanes (once per machine) is made while
# the builds run: it mostly downloads, they mostly compute.
scripts/debian13.sh >build/logs/debian13.log 2>&1 &
root_maker=$!
scripts/build.sh || exit 1
wait "$root_maker" || { cat build/logs/debian13.log; exit 1; }
cat build/logs/debian13.log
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

# The four lanes side by side, each on its own display with its own prefix
# and wineserver: both builds under the machine's Wine 8, and both under
# Debian 13's Wine 10 in its root. A lane spends most of its time waiting on
# the wineserver and on the panel's ticks, not computing.
lanes=("x86_64 wine" "i686 i686" "x86_64 wine10" "i686 i686-wine10")
pids=()
for lane in "${lanes[@]}"; do
  read -r arch label <<<"$lane"
  case $label in
    *wine10) run=(scripts/debian13.sh scripts/wine-lane.sh) ;;
    *) run=(scripts/wine-lane.sh) ;;
  esac
  "${run[@]}" "$arch" "$label" >"build/logs/$label.log" 2>&1 &
  pids+=($!)
done
wait "${pids[@]}"
for lane in "${lanes[@]}"; do
  read -r arch label <<<"$lane"
  cat "build/logs/$label.log"
  count_ctest "build/logs/$label.log"
done

echo "all: $passed passed, $failed failed"
exit $status

#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests on the host, the
# checks of both executables, and the end-to-end tests under Wine. Ends with
# one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

mkdir -p build/logs
status=0
passed=0 failed=0
run_ctest() {  # name, build dir
  local log=build/logs/$1.log
  ctest --test-dir "$2" --output-on-failure 2>&1 | tee "$log"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | tail -n 1)
  if [ -z "$line" ]; then status=1; return; fi
  local total fails
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  fails=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  [ "$fails" -eq 0 ] || status=1
}

run_ctest unit build/host
run_ctest fuzz build/fuzz

source scripts/wine-env.sh
start_wine_session
run_ctest wine build/x86_64

echo "all: $passed passed, $failed failed"
exit $status

#!/usr/bin/env bash
# The test run's last line, held to what it must say for logs of each kind:
# every part passed; a part that failed; a part that ran no tests at all
# (no CTest summary in its log, as when a lane's desktop never came up).
set -uo pipefail
summary=$(dirname "$0")/../../scripts/test-summary.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '100%% tests passed, 0 tests failed out of 12\n' >"$dir/good.log"
printf '90%% tests passed, 2 tests failed out of 20\n' >"$dir/bad.log"
printf 'wine: the virtual desktop did not appear\n' >"$dir/silent.log"
failures=0
expect() {  # status, line, parts...
  local out status
  out=$("$summary" "${@:3}")
  status=$?
  if [ "$status" != "$1" ] || [ "$out" != "$2" ]; then
    echo "FAIL: test-summary.sh ${*:3}"
    echo "  gave status $status and: $out"
    echo "  want status $1 and:      $2"
    failures=$((failures + 1))
  fi
}
expect 0 "all: 12 passed, 0 failed" "unit=$dir/good.log"
expect 1 "all: 30 passed, 2 failed; failed in: i686-wine10 (2)" \
  "unit=$dir/good.log" "i686-wine10=$dir/bad.log"
expect 1 "all: 12 passed, 0 failed; no summary from: x86_64-wine8" \
  "unit=$dir/good.log" "x86_64-wine8=$dir/silent.log"
expect 1 "all: 18 passed, 2 failed; failed in: i686-wine8 (2); no summary from: x86_64-wine8, fuzz" \
  "i686-wine8=$dir/bad.log" "x86_64-wine8=$dir/silent.log" "fuzz=$dir/absent.log"
((failures == 0)) && echo "test-summary.sh: every case as expected"
exit $((failures > 0))

#!/usr/bin/env bash
# A test that runs past its time limit is ended, in a lane's Wine session:
# Atlas.EveryCellAsRecordedForThisSystem (half a minute) under a limit of
# 3 s must end its test program within seconds with the limit's exit code,
# name the test, and leave none of the processes it started (the atlas,
# its panel and scenes) running.
#   tests/scripts/test_limit_check.sh E2E_TESTS_EXE
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib.sh"
: "${WINEPREFIX:?run in a lane}" "${DISPLAY:?run in a lane}"
test=Atlas.EveryCellAsRecordedForThisSystem
out=$(mktemp -p "${LUMIPANE_SESSION_TMP:-/tmp}")
trap 'rm -f "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start=$SECONDS
LUMIPANE_TEST_LIMIT=3 WINEDEBUG=-all timeout 120 "$wine" "$1" "--gtest_filter=$test" >"$out" 2>&1 </dev/null
status=$?
took=$((SECONDS - start))
cat "$out"
((status == 4)) || fail "the test program ended with $status, not 4 (ended past the limit)"
((took < 60)) || fail "it took $took s to end"
grep -qF "[  LIMIT   ] $test did not end within 3 s" "$out" || fail "the output does not name the test ended"
for tenths in $(seq 50); do
  left=$(pgrep -f 'lumipane-atlas\.exe|lumipane\.exe' | while read -r pid; do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done)
  [ -z "$left" ] && break
  sleep 0.1
done
[ -z "$left" ] || fail "left running: $(for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done)"
((failures == 0)) && echo "a test past its limit was ended in $took s, named, with what it started"
exit $((failures > 0))

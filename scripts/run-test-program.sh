#!/usr/bin/env bash
# Runs one Windows test program under wine64 on the test display and prefix
# that scripts/wine-lane.sh set up (DISPLAY and WINEPREFIX in the
# environment). LUMIPANE_TEST_FILTER, where set, narrows the program's tests
# to those it names (a later --gtest_filter overrides an earlier one).
# The program's output goes through a file: Wine's own helper processes
# inherit the standard handles and outlive the program, and a pipe held open
# by them would keep the test runner waiting.
#
# A program that failed without printing a line never reached its first test
# (its output is unbuffered): Wine did not start it. That is the
# environment, not the program under test, so it is said and the program is
# started once more; a run that got as far as a test is never repeated.
# A run that selected no test, or whose every test was skipped, fails.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
: "${WINEPREFIX:?run through scripts/wine-lane.sh}" "${DISPLAY:?run through scripts/wine-lane.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
filter=(${LUMIPANE_TEST_FILTER:+"--gtest_filter=$LUMIPANE_TEST_FILTER"})
out=$(mktemp -p "${LUMIPANE_SESSION_TMP:-/tmp}")  # the lane removes its folder
for attempt in 1 2; do
  start=$SECONDS
  "$wine" "$@" "${filter[@]}" >"$out" 2>&1 </dev/null
  status=$?
  if ((status == 0)) || [ -s "$out" ] || ((attempt == 2)); then break; fi
  echo "run-test-program: $1 ended with status $status after $((SECONDS - start)) s without printing anything; starting it again"
done
cat "$out"
# A lane's entry runs only where its tests can run: one whose tests were
# all skipped checked nothing, and fails.
if ((status == 0)) && grep -q '^\[  PASSED  \] 0 tests\.' "$out"; then
  echo "run-test-program: no test ran (all $(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?, listed below.*/\1/p' "$out") skipped): an entry that checks nothing fails"
  status=1
fi
rm -f "$out"
exit $status

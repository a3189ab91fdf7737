#!/usr/bin/env bash
# Runs one Windows test program under wine64 on the test display and prefix
# that scripts/test.sh set up (DISPLAY and WINEPREFIX in the environment).
# The program's output goes through a file: Wine's own helper processes
# inherit the standard handles and outlive the program, and a pipe held open
# by them would keep the test runner waiting.
set -uo pipefail
: "${WINEPREFIX:?run through scripts/test.sh}" "${DISPLAY:?run through scripts/test.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
out=$(mktemp)
/usr/lib/wine/wine64 "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
rm -f "$out"
exit $status

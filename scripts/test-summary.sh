#!/usr/bin/env bash
# The test run's last line, from the CTest logs of its parts:
#   scripts/test-summary.sh NAME=LOG...
# prints "all: N passed, N failed", followed by the parts that failed (with
# their count) and those whose log has no CTest summary (a lane that never
# ran its tests, or was cut off), and exits 0 only when every part has a
# summary and none failed.
set -uo pipefail
passed=0 failed=0 status=0 failing=() silent=()
for part in "$@"; do
  name=${part%%=*} log=${part#*=}
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" 2>/dev/null | tail -n 1)
  if [ -z "$line" ]; then
    silent+=("$name")
    status=1
    continue
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  fails=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  if ((fails)); then failing+=("$name ($fails)"); status=1; fi
done
summary="all: $passed passed, $failed failed"
((${#failing[@]})) && summary+="; failed in: $(IFS=,; echo "${failing[*]}" | sed 's/,/, /g')"
((${#silent[@]})) && summary+="; no summary from: $(IFS=,; echo "${silent[*]}" | sed 's/,/, /g')"
echo "$summary"
exit $status

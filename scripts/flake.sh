#!/usr/bin/env bash
# Runs lanes' suites again and again to show whether they are steady, and
# prints each test that failed with how often:
#   scripts/flake.sh [-n ROUNDS] [-l BUSY_LOOPS] [LANE...] [-- SUITE | SUITE.TEST]
# ROUNDS (5) rounds, in each the lanes or lanes' parts (LANE.part2) side by
# side, by default every one the test run starts, with BUSY_LOOPS (0) loops
# of pure computation beside them for load. The builds must be there. Each round's logs are kept in
# build/flake/ROUND/LANE.log.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
rounds=5 loops=0 lanes=() only=()
while (($#)); do
  case $1 in
    -n) rounds=$2; shift 2 ;;
    -l) loops=$2; shift 2 ;;
    --) only=("$2"); shift 2 ;;
    *) is_lane "${1%.part[12]}" || { echo "flake: no lane named '$1'; the lanes are ${lumipane_lanes[*]}"; exit 2; }
       lanes+=("$1"); shift ;;
  esac
done
((${#lanes[@]})) || read -ra lanes <<<"$(lane_runs | tr '\n' ' ')"
take_run_lock flake || exit 1
on_exit end_jobs

for ((i = 0; i < loops; i++)); do start_job /dev/null bash -c 'while :; do :; done'; done
rm -rf build/flake
start=$SECONDS
for ((round = 1; round <= rounds; round++)); do
  mkdir -p "build/flake/$round"
  pids=()
  for lane in "${lanes[@]}"; do
    start_job "build/flake/$round/$lane.log" scripts/wine-lane.sh "$lane" "${only[@]}"
    pids+=("${jobs_started[-1]}")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  summary=()
  for lane in "${lanes[@]}"; do summary+=("$lane=build/flake/$round/$lane.log"); done
  echo "round $round of $rounds, at $((SECONDS - start)) s: $(scripts/test-summary.sh "${summary[@]}")"
done

echo "flake: ${#lanes[@]} lane(s) x $rounds rounds, $loops busy loop(s) beside them, ${only[*]:-every suite}"
failures=$(grep -H -E '^\[  FAILED  \] [A-Za-z0-9_]+\.[A-Za-z0-9_]+ \(' build/flake/*/*.log /dev/null |
  sed -E 's|^build/flake/[0-9]+/([^/]+)\.log:\[  FAILED  \] ([^ ]+) .*|\1 \2|' | sort | uniq -c | sort -rn)
silent=$(grep -L -E 'tests passed, [0-9]+ tests failed out of' build/flake/*/*.log)
if [ -z "$failures" ] && [ -z "$silent" ]; then
  echo "flake: no test failed"
  exit 0
fi
[ -n "$failures" ] && { echo "flake: failures (count, lane, test):"; echo "$failures"; }
[ -n "$silent" ] && { echo "flake: lane runs without a summary:"; echo "$silent"; }
exit 1

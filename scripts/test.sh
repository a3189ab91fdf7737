#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests and the fuzz run on
# the host, then in four lanes, each build (x86_64, and the shipped i686)
# under each Wine (Debian 12's Wine 8, Debian 13's Wine 10), the checks of
# its executable and every end-to-end and in-process suite, and in two more
# the walks in Wine's default mode under a window manager. Ends with one
# summary line, which names every lane that failed or gave no summary, and
# exits non-zero unless everything passed.
#
# The lanes run side by side, each on its own display with its own prefix
# and wineserver. They start as soon as the two Windows builds are done; the
# host's build and tests run beside them. Each lane, and the making of the
# Debian 13 root, runs in a process group of its own, ended with everything
# it started when this script ends, however it ends (Ctrl-C included). One
# run at a time: a second is refused at once.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
take_run_lock test || exit 1
scripts/setup.sh || exit 1  # the i686 lanes say so where 32-bit programs cannot run
mkdir -p build/logs
rm -f build/logs/*.log

on_exit end_jobs

# The Debian 13 root for the Wine 10 lanes (once per machine) is made while
# the builds run: it mostly downloads, they mostly compute.
start_job build/logs/debian13.log scripts/debian13.sh
root_maker=${jobs_started[-1]}
root_ready() {
  [ -z "$root_maker" ] && return
  wait "$root_maker" || { cat build/logs/debian13.log; echo "test: the Debian 13 root was not made"; exit 1; }
  cat build/logs/debian13.log
  root_maker=
}

lanes=()
# A lane waiting for another job waits until that job has ended (or is a
# zombie, which this script reaps only in the lanes' order).
start_lane() {  # lane [the job it waits for first]
  [ "$(lane_wine "$1")" = 10 ] && root_ready
  if [ -n "${2:-}" ]; then
    start_job "build/logs/$1.log" bash -c 'while s=$(ps -o stat= -p "$0") && [ "${s#Z}" = "$s" ]; do sleep 1; done; exec "$@"' \
      "$2" scripts/wine-lane.sh "$1"
  else
    start_job "build/logs/$1.log" scripts/wine-lane.sh "$1"
  fi
  lanes+=("$1:${jobs_started[-1]}")
}
lane_job() { local l; for l in "${lanes[@]}"; do [ "${l%%:*}" = "$1" ] && echo "${l#*:}"; done; }

scripts/build.sh i686 x86_64 || exit 1
echo "test: Windows builds done at $SECONDS s"
# The default mode's lanes start when their build's lane under the same
# Wine is done, long before the i686 lanes are: the machine's cores go to
# the four lanes first.
for lane in "${lumipane_lanes[@]}"; do
  [ "$(lane_mode "$lane")" = wm ] || start_lane "$lane"
done
for lane in "${lumipane_lanes[@]}"; do
  [ "$(lane_mode "$lane")" = wm ] && start_lane "$lane" "$(lane_job "${lane%-wm}")"
done
scripts/build.sh host fuzz || exit 1

logs=()
run_ctest() {  # name, build dir, further ctest arguments
  local log=build/logs/$1.log
  ctest --test-dir "$2" --output-on-failure "${@:3}" 2>&1 | tee "$log"
  logs+=("$1=$log")
}
run_ctest unit build/host
run_ctest fuzz build/fuzz
echo "test: host tests done at $SECONDS s"

for lane in "${lanes[@]}"; do
  wait "${lane#*:}"
  cat "build/logs/${lane%%:*}.log"
  logs+=("${lane%%:*}=build/logs/${lane%%:*}.log")
done
echo "test: lanes done at $SECONDS s"
scripts/test-summary.sh "${logs[@]}"

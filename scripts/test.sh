#!/usr/bin/env bash
# Sets everything up and runs every test: the unit tests and the fuzz run on
# the host, and the lanes (scripts/lib.sh names them; cmake/wine-tests.cmake
# says what each runs and why there). Ends with one summary line, which
# names every lane that failed or gave no summary, and exits non-zero
# unless everything passed.
#
# Both Windows builds are made first. Then the lanes (each desktop lane in
# two parts) run side by side, each on its own display with its own prefix
# and wineserver: the Wine 8 lanes at once, the Wine 10 lane as soon as the
# Debian 13 root is there, the default mode's lanes once the x86_64 lane's
# shorter part is done; the host's build and tests meanwhile. Each lane,
# and the making of the Debian 13 root, runs in a process group of its own,
# ended with everything it started when this script ends, however it ends
# (Ctrl-C included). One run at a time: a second is refused at once.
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
# A lane (or a lane's part) waiting for another job waits until that job
# has ended (or is a zombie, which this script reaps only in the lanes'
# order); a Wine 10 lane then needs the Debian 13 root to be there.
start_lane() {  # lane or part [the job it waits for first]
  local root=
  [ "$(lane_wine "$1")" = 10 ] && root=$debian13_root
  start_job "build/logs/$1.log" bash -c '
    while [ -n "$0" ] && s=$(ps -o stat= -p "$0") && [ "${s#Z}" = "$s" ]; do sleep 1; done
    [ -z "$1" ] || [ -d "$1" ] || { echo "$2 lane: the Debian 13 root was not made, so no test ran"; exit 1; }
    exec scripts/wine-lane.sh "$2"' "${2:-}" "$root" "$1"
  lanes+=("$1:${jobs_started[-1]}")
}
start_parts() {  # lane [the job they wait for first]
  local part
  for part in $(lane_parts "$1"); do start_lane "$part" "${2:-}"; done
}
lane_job() { local l; for l in "${lanes[@]}"; do [ "${l%%:*}" = "$1" ] && echo "${l#*:}"; done; }

# Both Windows builds first, then every lane at once: on two cores a build
# made beside running lanes got half a core, and the x86_64 lane that
# waited for it ended last (measured: the lanes done 150 s later than
# with both builds first).
scripts/build.sh i686 x86_64 || exit 1
echo "test: Windows builds done at $SECONDS s"
start_parts i686-wine8
start_parts x86_64-wine8
start_parts i686-wine10 "$root_maker"
# The default mode's lanes, once the x86_64 lane's shorter part has left
# the machine's cores to them.
start_parts i686-wine8-wm "$(lane_job x86_64-wine8.part2)"
start_parts i686-wine10-wm "$(lane_job x86_64-wine8.part2)"
scripts/build.sh host fuzz || exit 1

logs=()
run_ctest() {  # name, build dir, further ctest arguments
  local log=build/logs/$1.log
  ctest --test-dir "$2" --output-on-failure --no-tests=error "${@:3}" 2>&1 | tee "$log"
  logs+=("$1=$log")
}
run_ctest unit build/host
run_ctest fuzz build/fuzz
echo "test: host tests done at $SECONDS s"
root_ready

for lane in "${lanes[@]}"; do
  wait "${lane#*:}"
  cat "build/logs/${lane%%:*}.log"
  logs+=("${lane%%:*}=build/logs/${lane%%:*}.log")
done
echo "test: lanes done at $SECONDS s"
scripts/test-summary.sh "${logs[@]}"

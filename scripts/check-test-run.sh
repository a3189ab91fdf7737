#!/usr/bin/env bash
# Checks, on this machine, that the test run can be trusted to end and to
# report honestly. It needs the Windows builds (scripts/build.sh i686
# x86_64) and takes a few minutes:
# - a lane asked for a suite it does not have fails, with a non-zero status;
# - one test re-run alone runs that test and nothing else;
# - while a test run is under way, a second one is refused at once, and
#   the first goes on;
# - Ctrl-C (SIGINT to the run's process group, as a terminal sends it) ends
#   the run, and leaves no wineserver, Wine program, Xvfb, ctest or
#   mmdebstrap running, no run lock and no session folder behind.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
failures=0
check() {  # description, condition...
  if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

scripts/wine-lane.sh x86_64-wine8 NoSuchSuite >"$out/nosuite.log" 2>&1
check "a lane without the suite asked for fails" [ $? -ne 0 ]

scripts/lane.sh x86_64-wine8 Probe.ChildControlShowsItsIdentifier >"$out/one.log" 2>&1
rerun=$?
check "one test re-run alone passes" [ $rerun -eq 0 ]
check "one test re-run alone runs only it" grep -q '\[==========\] 1 test from 1 test suite ran' "$out/one.log"

# A whole run, in a session of its own as a terminal would start it. A
# script starts its background commands with SIGINT ignored, and a shell
# cannot trap a signal ignored on entry: the run gets it back as a terminal
# leaves it.
setsid env --default-signal=INT,QUIT scripts/test.sh >"$out/run.log" 2>&1 </dev/null &
run=$!
for _ in $(seq 900); do
  pgrep -f 'x86_64.lumipane[.]exe' >/dev/null && break
  sleep 1
done
sleep 5
check "the first run's lanes are testing, a panel up" bash -c "pgrep -f 'x86_64.lumipane[.]exe' >/dev/null"
start=$SECONDS
scripts/test.sh >"$out/second.log" 2>&1
second=$?
check "a second run is refused" [ $second -ne 0 ]
check "the refusal says so" grep -q 'refused: another run' "$out/second.log"
check "the refusal is at once" [ $((SECONDS - start)) -lt 10 ]
check "the first run goes on" kill -0 "$run"

kill -INT -- "-$run"
for _ in $(seq 120); do kill -0 "$run" 2>/dev/null || break; sleep 1; done
check "Ctrl-C ends the run within two minutes" bash -c "! kill -0 $run 2>/dev/null"
for name in wineserver wine64 wine-preloader wine64-preload Xvfb ctest mmdebstrap; do
  check "no $name left running" bash -c "! pgrep -x $name >/dev/null"
done
check "no Wine program left running" bash -c "! pgrep -f '[.]exe' >/dev/null"
check "no run lock left" [ ! -e "$lumipane_cache/run.lock" ]
check "no session folder left" bash -c "! ls -d /tmp/lumipane-session.* 2>/dev/null | grep -q ."
((failures == 0)) && echo "check-test-run: every check passed"
exit $((failures > 0))

#!/usr/bin/env bash
# The tests' download as a user runs it, in a lane's Wine session (its
# display, prefix and mode): unpacked, and lumipane-tests.exe started by
# plain "wine" without the lanes' settings, on both builds.
# - A few tests, one of which checks a known Wine difference: every test
#   passes, and the report names the system, the display mode and, for that
#   difference, Wine's value on each build, and nothing of the machine's
#   folders or user; before the listings it says what it does.
# - The same with LUMIPANE_WINDOWS_VALUES=1: the run fails, and the report
#   says that the difference differs from the documentation.
# - With one test program that cannot be started: the run fails, naming it
#   in the system's words.
# - A suite that crashes in a test (LUMIPANE_TEST_CRASHES). With Wine's
#   crash dialog off for the run: the report names the test and the
#   exception, and the run goes on with the next suite. With the dialog on:
#   Wine 8 ignores the job's JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION,
#   and its dialog holds the crashed suite as Windows 7's error reporting
#   would without that limit; the suite limit (10 s here) ends it, the
#   report names the test it hung in, and the run goes on. Wine 10 ends
#   the crashed suite at once, as the first case. (Wine's virtual desktop
#   lanes: the display mode changes nothing of it.)
# - A suite that hangs in a test (LUMIPANE_TEST_HANGS) past a suite limit of
#   5 s, run by a build of the launcher whose job takes none of its
#   processes, as inside another program's job before Windows 8
#   (tests/download/refusing_job.cpp; Wine nests jobs): the suite is ended
#   though untied, the report names the test it hung in and says the
#   processes were untied, and the run goes on. (Wine 8's virtual desktop
#   only: the launcher's own logic, which no Wine answers otherwise.)
# - A longer run, stopped by Esc through the X server once its first test
#   ended: it stops, gives the cursor and the clipboard back, says why in
#   the report, and leaves nothing running.
#   tests/scripts/tests_download_check.sh REFUSED_JOB_LAUNCHER_EXE
set -uo pipefail
refused_job_launcher=$1
source "$(dirname "$0")/download_check.sh"
trap 'rm -rf "$work"' EXIT
unpack_download
mode=virtual\ desktop
[ "${LUMIPANE_WINE_MODE:-desktop}" = wm ] && mode=default\ mode

run() {  # output file, arguments...; the user's answer on standard input
  local out=$1
  shift
  (cd "$folder" && env -u LUMIPANE_WINE_MODE "$wine" lumipane-tests.exe "$@") >"$out" 2>&1
}


has() {  # what, text...
  local what=$1
  shift
  local text
  for text; do
    grep -qF -- "$text" <<<"$(report)" || { fail "$what: the report has no \"$text\""; report | head -n 60; return; }
  done
}

hit_test=Probe.ReportOverTheCaptionNamesBothHitTests
echo | run "$work/plain.txt" "--gtest_filter=$hit_test:Colours.*:Version.*"
status=$?
((status == 0)) || { fail "the plain run ended with $status"; cat "$work/plain.txt"; }
# Before its first wait, the listings, which a new program's first start
# may prolong, it says what it does.
said=$(grep -n -m1 "asking each test program for its tests" "$work/plain.txt" | cut -d: -f1)
listed=$(grep -n -m1 "^listing the " "$work/plain.txt" | cut -d: -f1)
[ -n "$said" ] && [ -n "$listed" ] && ((said < listed)) ||
  { fail "the plain run did not say what it does before its listings"; head -n 5 "$work/plain.txt"; }
has "the plain run" "the tests on Wine $("$wine" --version | sed 's/^wine-//; s/ .*//'), in Wine's $mode" \
  "  DefaultHitTestAcrossProcesses: default hit-test of another process's window
    i686: Wine's value ($hit_test)
    x86_64: Wine's value ($hit_test)" \
  "  i686: 3 passed, 0 failed, 0 skipped" "  x86_64: 3 passed, 0 failed, 0 skipped" \
  "  x86_64 $hit_test: passed" \
  "display: 1 monitor; the system's scale, as at sign-in: 96 dpi (100 %)"
# Each monitor with its place and its own scale: Wine's one, at 100 %.
report | grep -qE '^  monitor 1 \(primary\): [0-9]+x[0-9]+ at \(0, 0\), 96 dpi \(100 %\)$' ||
  fail "the plain run's report does not give the monitor with its place and scale"
for private in "$work" "$(tr / '\\' <<<"$work")" "users\\$(whoami)"; do
  report | grep -qiF -- "$private" && fail "the report shows $private"
done
rm -f "$folder"/lumipane-tests-*.txt

LUMIPANE_WINDOWS_VALUES=1 run "$work/windows-values.txt" --yes --builds=x86_64 "--gtest_filter=$hit_test"
status=$?
((status == 1)) || { fail "the run with Windows' values ended with $status, not 1"; cat "$work/windows-values.txt"; }
has "the run with Windows' values" "asked for Windows' documented values everywhere" \
  "    x86_64: differs from the documentation (failed: $hit_test)"
rm -f "$folder"/lumipane-tests-*.txt

# A test program that cannot be started (an antivirus holding it, or a
# damaged download): though the other program's test passes, the build
# fails, and the report names the program in the system's words. The
# display mode changes nothing of it: checked in the virtual desktop only.
if [ "$mode" = virtual\ desktop ]; then
  mv "$folder/x86_64/in_process_tests.exe" "$work/kept.exe"
  echo "not a program" >"$folder/x86_64/in_process_tests.exe"
  run "$work/blocked.txt" --yes --builds=x86_64 "--gtest_filter=Colours.*:Version.*"
  status=$?
  mv -f "$work/kept.exe" "$folder/x86_64/in_process_tests.exe"
  ((status == 1)) || { fail "the run with a program that cannot start ended with $status, not 1"; cat "$work/blocked.txt"; }
  has "the run with a program that cannot start" "  x86_64: 1 passed, 0 failed, 0 skipped" \
    "<program folder>\\x86_64\\in_process_tests.exe could not be started: " \
    "(an antivirus may have removed or blocked it)"
  report | grep -A1 'could not be started' | head -n 2
  rm -f "$folder"/lumipane-tests-*.txt
fi

ended_suite=Version.BothProgramsCarryTheProjectsVersion
next_suite=Colours.ReportAndSquaresAnswerTheirColours
crash_dialog() {  # off, or on as the prefix has it: Wine's debugger's dialog on a crash
  local key='HKCU\Software\Wine\WineDbg'
  if [ "$1" = off ]; then
    "$wine" reg add "$key" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  else
    "$wine" reg delete "$key" /v ShowCrashDialog /f >/dev/null 2>&1
  fi
}
if [ "$mode" = virtual\ desktop ]; then
  crash_dialog off
  LUMIPANE_TEST_CRASHES=$ended_suite run "$work/crashed.txt" --yes --builds=i686 \
    "--gtest_filter=$ended_suite:$next_suite"
  status=$?
  crash_dialog on
  ((status == 1)) || { fail "the run with a crash ended with $status, not 1"; cat "$work/crashed.txt"; }
  has "the run with a crash" "  i686: 1 passed, 0 failed, 0 skipped, 1 did not finish" \
    "  i686 $ended_suite: did not finish" \
    "      the suite crashed (exception 0xC0000005, an access violation) within this test" \
    "  i686 $next_suite: passed"
  rm -f "$folder"/lumipane-tests-*.txt

  # Wine 8 ignores the job's limit, and its debugger's dialog holds the
  # crashed suite until the suite limit; Wine 10 ends it at once, as
  # Windows does with the limit.
  held="the suite crashed (exception 0xC0000005, an access violation) within this test"
  [[ $("$wine" --version) == wine-8.* ]] &&
    held="the suite hung: nothing came from it for 10 s, so the run ended it within this test"
  start=$SECONDS
  LUMIPANE_SUITE_LIMIT=10 LUMIPANE_TEST_CRASHES=$ended_suite run "$work/crash-held.txt" --yes --builds=i686 \
    "--gtest_filter=$ended_suite:$next_suite"
  status=$?
  took=$((SECONDS - start))
  ((status == 1)) || { fail "the run with a crash held ended with $status, not 1"; cat "$work/crash-held.txt"; }
  ((took < 120)) || fail "the run with a crash held took $took s"
  has "the run with a crash held" "  i686 $ended_suite: did not finish" "      $held" \
    "  i686 $next_suite: passed"
  pgrep -f 'winedbg' >/dev/null && for pid in $(pgrep -f winedbg); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      fail "Wine's debugger was left running: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  done
  echo "the run with a crash held by Wine's dialog: $took s"
  rm -f "$folder"/lumipane-tests-*.txt
fi

if [ "$mode" = virtual\ desktop ] && [[ $("$wine" --version) == wine-8.* ]]; then
  cp "$refused_job_launcher" "$folder/lumipane-tests-refused-job.exe"
  (cd "$folder" && LUMIPANE_SUITE_LIMIT=5 LUMIPANE_TEST_HANGS=$ended_suite env -u LUMIPANE_WINE_MODE \
    "$wine" lumipane-tests-refused-job.exe --yes --builds=i686 "--gtest_filter=$ended_suite:$next_suite") \
    >"$work/hung.txt" 2>&1
  status=$?
  ((status == 1)) || { fail "the untied run with a hang ended with $status, not 1"; cat "$work/hung.txt"; }
  has "the untied run with a hang" "  i686 $ended_suite: did not finish" \
    "      the suite hung: nothing came from it for 5 s, so the run ended it within this test" \
    "  i686 $next_suite: passed" \
    "4 of the processes the run started could not be tied to it (it ran inside another program's job"
  for pid in $(pgrep -f 'e2e_tests\.exe'); do
    environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ") || continue
    grep -qxF "WINEPREFIX=$WINEPREFIX" <<<"$environment" &&
      fail "the untied hung suite was left running: $(tr '\0' ' ' <"/proc/$pid/cmdline")" && kill "$pid"
  done
  echo "the untied run with a hang: $(grep -c "could not be tied" <<<"$(report)") report line on the untied processes"
  rm -f "$folder"/lumipane-tests-*.txt "$folder/lumipane-tests-refused-job.exe"
fi

run "$work/stopped.txt" --yes --builds=x86_64 "--gtest_filter=Probe.*" &
launcher=$!
for tenths in $(seq 1200); do
  grep -q " 1 of " "$work/stopped.txt" 2>/dev/null && break
  kill -0 $launcher 2>/dev/null || break
  sleep 0.1
done
# In Wine's default mode Wine sees only the keys given to its own windows,
# as a user there finds: the Esc goes to a window of the tests'.
if [ "$mode" = default\ mode ]; then
  for tenths in $(seq 100); do
    timeout 2 xdotool search --onlyvisible --name '^LUMIPANE' windowfocus --sync >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
xdotool key Escape
for tenths in $(seq 600); do kill -0 $launcher 2>/dev/null || break; sleep 0.1; done
if kill -0 $launcher 2>/dev/null; then
  fail "the run went on 60 s after Esc"
  kill $launcher
fi
wait $launcher
status=$?
((status == 3)) || { fail "the stopped run ended with $status, not 3"; cat "$work/stopped.txt"; }
has "the stopped run" "stopped before the end: Esc was pressed"
# The clipboard's line is worded by what it held at the start (empty, or
# "N of M clipboard formats put back").
for said in "lumipane-tests: the cursor put back" "lumipane-tests: .*clipboard"; do
  grep -q "$said" "$work/stopped.txt" || fail "the stopped run did not say \"$said\""
done
# The processes of this prefix that the run started: none is left.
for pid in $(pgrep -f 'e2e_tests\.exe|lumipane\.exe'); do
  environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ") || continue  # gone meanwhile
  grep -qxF "WINEPREFIX=$WINEPREFIX" <<<"$environment" &&
    fail "left running: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
done

echo "the stopped run: $(grep -c " of " "$work/stopped.txt") tests ended; $(grep "stopped:" "$work/stopped.txt")"
((failures == 0)) && echo "the tests' download ran, reported and stopped as a user sees it ($mode)"
exit $((failures > 0))

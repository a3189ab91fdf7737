#!/usr/bin/env bash
# The tests' download run by a user whose folders are named in other
# scripts, in a lane's Wine session (its display and prefix): unpacked into
# a folder named with accented, Greek and Chinese letters and a space, the
# temporary folder named so too, and lumipane-tests.exe started by plain
# "wine" on a few suites of both builds. Every test passes, and the report
# shows none of those names.
# The prefix's registry names the temporary folder (TEMP and TMP of
# HKCU\Environment) for this run only, and what it held is put back however
# the check ends. The profile stays the prefix's: Wine makes USERPROFILE of
# the Unix user's name whatever the registry says.
set -uo pipefail
source "$(dirname "$0")/download_check.sh"
name='Tést ελληνικά 中文'
suites='Probe.*:Ring.*:Version.*'
environment='HKCU\Environment'
temp='C:\users\'"$name"'\Temp'
users=$WINEPREFIX/drive_c/users

value() {  # name: the value's data as reg prints it
  "$wine" reg query "$environment" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
set_value() {  # name data
  "$wine" reg add "$environment" /v "$1" /d "$2" /f >/dev/null 2>&1
}

# A check ended before it put them back left its own name: the prefix's own
# is the Temp folder of the user's profile.
old_temp=$(value TEMP) old_tmp=$(value TMP)
[[ -z $old_temp || $old_temp == *"$name"* ]] && old_temp='C:\users\'"$(whoami)"'\Temp'
[[ -z $old_tmp || $old_tmp == *"$name"* ]] && old_tmp=$old_temp
give_back() {
  set_value TEMP "$old_temp"
  set_value TMP "$old_tmp"
  rm -rf "$work" "${users:?}/$name"
}
trap give_back EXIT

mkdir -p "$work/$name" "$users/$name/Temp"
unpack_download "$work/$name"
set_value TEMP "$temp" && set_value TMP "$temp" ||
  { echo "FAIL: the prefix's registry could not name the temporary folder"; exit 1; }
# A program started now has it (cmd prints it in the ANSI code page, which
# has none of the Greek and Chinese letters).
seen=$("$wine" cmd /c 'echo %TEMP%' 2>/dev/null | tr -d '\r')
[[ $seen == 'C:\users\T'?*'st '*'\Temp' ]] ||
  { echo "FAIL: the named temporary folder did not reach Wine's programs: $seen"; exit 1; }

(cd "$folder" && env -u LUMIPANE_WINE_MODE "$wine" lumipane-tests.exe --yes "--gtest_filter=$suites") \
  >"$work/run.txt" 2>&1
status=$?
report=$(report)
((status == 0)) || { fail "the run ended with $status"; tail -n 40 "$work/run.txt"; }
[ -n "$report" ] || fail "no report beside the program"
for build in i686 x86_64; do
  line=$(grep -E "^  $build: [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped" <<<"$report")
  echo "$build: ${line#*: }"
  [[ $line =~ ^\ \ $build:\ [1-9][0-9]*\ passed,\ 0\ failed,\ 0\ skipped$ ]] ||
    { fail "$build: not every test passed"; head -n 60 <<<"$report"; }
done
for private in "$name" Tést ελληνικά 中文; do
  grep -qiF -- "$private" <<<"$report" && fail "the report shows \"$private\""
done
((failures == 0)) && echo "the tests' download ran from \"$name\", with its profile and temporary folder named so"
exit $((failures > 0))

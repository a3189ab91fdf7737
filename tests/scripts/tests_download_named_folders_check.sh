#!/usr/bin/env bash
# The tests' download run by a user whose folders are named in other
# scripts, in a lane's Wine session (its display and prefix): unpacked into
# a folder named with accented, Greek and Chinese letters and a space, the
# user's profile and temporary folder named so too, and lumipane-tests.exe
# started by plain "wine" on a few suites of both builds. Every test
# passes, and the report shows none of those folders.
# The prefix's registry names the profile (ProfileList's ProfileImagePath,
# which Wine makes USERPROFILE of) and the temporary folder (TEMP and TMP of
# HKCU\Environment) for this run only: what it held is put back however
# the check ends.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib.sh"
: "${WINEPREFIX:?run in a lane}" "${DISPLAY:?run in a lane}"
export WINEDEBUG=-all
name='Tést ελληνικά 中文'
suites='Probe.*:Ring.*:Version.*'
work=$(mktemp -d -p "${LUMIPANE_SESSION_TMP:-/tmp}")
profile_list='HKLM\Software\Microsoft\Windows NT\CurrentVersion\ProfileList'
environment='HKCU\Environment'

value() {  # key name: the value's data as reg prints it
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
set_value() {  # key name data
  "$wine" reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1
}

# The user's key under ProfileList: the one that names a profile.
user_key=$("$wine" reg query "$profile_list" /s 2>/dev/null | tr -d '\r' |
  awk '/^HKEY/ { key = $0 } /ProfileImagePath/ { print key; exit }')
[ -n "$user_key" ] || { echo "FAIL: the prefix names no user's profile"; exit 1; }
old_profile=$(value "$user_key" ProfileImagePath)
old_temp=$(value "$environment" TEMP)
old_tmp=$(value "$environment" TMP)
# A check ended before it put them back left its own names: the prefix's
# own are the user's folder under C:\users.
user_folder='C:\users\'"$(whoami)"
[[ $old_profile == *"$name"* || -z $old_profile ]] && old_profile=$user_folder
[[ $old_temp == *"$name"* || -z $old_temp ]] && old_temp=$user_folder'\Temp'
[[ $old_tmp == *"$name"* || -z $old_tmp ]] && old_tmp=$user_folder'\Temp'
users=$WINEPREFIX/drive_c/users

give_back() {
  set_value "$user_key" ProfileImagePath "$old_profile"
  set_value "$environment" TEMP "$old_temp"
  set_value "$environment" TMP "$old_tmp"
  rm -rf "$work" "${users:?}/$name"
}
trap give_back EXIT

mkdir -p "$work/$name" "$users/$name/Temp" "$users/$name/Documents"
"$root/scripts/dist.sh" "$work/$name" --unpacked >/dev/null || { echo "FAIL: the download was not made"; exit 1; }
folder=$work/$name/lumipane-$(head -n 1 "$root/VERSION")-tests
set_value "$user_key" ProfileImagePath 'C:\users\'"$name" &&
  set_value "$environment" TEMP 'C:\users\'"$name"'\Temp' &&
  set_value "$environment" TMP 'C:\users\'"$name"'\Temp' ||
  { echo "FAIL: the prefix's registry could not name the profile and the temporary folder"; exit 1; }
# The session as a program started now sees it.
seen=$("$wine" cmd /c 'echo %USERPROFILE%^|%TEMP%' 2>/dev/null | tr -d '\r')
[ "$seen" = 'C:\users\'"$name"'|C:\users\'"$name"'\Temp' ] ||
  { echo "FAIL: the named profile and temporary folder did not reach Wine's programs: $seen"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
(cd "$folder" && env -u LUMIPANE_WINE_MODE "$wine" lumipane-tests.exe --yes "--gtest_filter=$suites") \
  >"$work/run.txt" 2>&1
status=$?
report=$(tr -d '\r' <"$(ls "$folder"/lumipane-tests-*.txt 2>/dev/null | head -n 1)" 2>/dev/null)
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

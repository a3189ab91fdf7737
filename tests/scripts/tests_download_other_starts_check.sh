#!/usr/bin/env bash
# The tests' download started as the lanes' own check does not start it.
# - The way a Wine user gives a program a virtual desktop in a prefix that
#   names none: "wine explorer /desktop=NAME,1280x1024 lumipane-tests.exe".
#   The launcher and the suites tell the display mode by the session, not
#   by the prefix's registry: the report says "virtual desktop", the tests
#   that a window manager's answers would fail pass, and no difference that
#   only a window manager makes is taken for Wine's value.
# - From a folder that takes no file, then with Documents refusing too (a
#   folder in the way of the file the launcher tries each with): it says
#   where the report goes, the next folder in turn, and writes it there.
# Run in Wine's default-mode lanes, whose prefixes name no desktop: there
# alone the registry and the session disagree.
set -uo pipefail
source "$(dirname "$0")/download_check.sh"
blocks=()
trap 'rmdir "${blocks[@]}" 2>/dev/null; rm -rf "$work"' EXIT
unpack_download

# The tests a window manager's answers fail in a virtual desktop.
tests=Walks.RightClicksOnTheCaptionButtonsChangeThePanelsFrame:Walks.TheAboutBoxFromTheSystemMenu
tests+=:Walks.ThePanelLayersItselfByColourKeyAndByUpdateLayeredWindow
tests+=:Appearance.CaptionDoubleClickMaximisesAndRestores:Appearance.OtherNonClientClicksKeepTheirDefaults
# Explorer hands the program's output and exit code to no one (Wine 10):
# the report says how the run went. There the launcher gets a console of
# its own, whose last "Press Enter to close" would wait for a hand: it is
# started by a cmd that holds the console, as from a console window open
# in that desktop.
(cd "$folder" && env -u LUMIPANE_WINE_MODE timeout 600 "$wine" explorer /desktop=lumipane,1280x1024 \
  cmd /c lumipane-tests.exe --yes --builds=i686 "--gtest_filter=$tests") >"$work/desktop.txt" 2>&1
report=$(report_in "$folder")
if [ -z "$report" ]; then
  fail "the run in a desktop of its own left no report beside the launcher"
  cat "$work/desktop.txt"
else
  for text in ", in Wine's virtual desktop" "  i686: 5 passed, 0 failed, 0 skipped"; do
    grep -qF -- "$text" <<<"$report" || fail "the run in a desktop of its own: the report has no \"$text\""
  done
  # The differences a window manager makes, as the table marks them: none
  # answered with Wine's value, and one at least checked.
  managed=$(awk '/^ *\{k[A-Za-z0-9]+, "/ { match($0, /"[A-Za-z0-9]+"/); name = substr($0, RSTART + 1, RLENGTH - 2) }
    /\}, true\},$/ { print name }' "$root/tests/windows/wine_difference_table.cpp")
  [ -n "$managed" ] || fail "no difference of a window manager's found in the table"
  checked=0
  for name in $managed; do
    answer=$(grep -A1 "^  $name: " <<<"$report" | sed -n 2p)
    case $answer in
      "    i686: Windows' documented value"*) checked=$((checked + 1)) ;;
      "    i686: not checked") ;;
      *) fail "$name: \"$answer\", though no window manager frames the windows" ;;
    esac
  done
  ((checked > 0)) || fail "none of the differences a window manager makes was checked ($managed)"
  ((failures == 0)) || head -n 40 <<<"$report"
  echo "in a desktop of its own: the mode told; $checked window-manager differences answered with Windows' value"
fi
rm -f "$folder"/lumipane-tests-*.txt

# A folder that takes no file: one in the way of the launcher's trial file.
user_folder() {  # Documents or AppData\Local: the folder under the prefix
  local path
  path=$("$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
  "$wine" winepath -u "$path" 2>/dev/null | tr -d '\r'
}
documents=$(user_folder USERPROFILE)/Documents
local_data=$(user_folder LOCALAPPDATA)
[ -d "$documents" ] && [ -d "$local_data" ] || fail "no Documents ($documents) or local data folder ($local_data)"
block() { mkdir "$1/lumipane-write-test.tmp" && blocks+=("$1/lumipane-write-test.tmp"); }

writes_into() {  # what, folder, its Windows name's end: a run that must write its report there
  local what=$1 into=$2 named=$3 out=$work/$1.txt
  (cd "$folder" && env -u LUMIPANE_WINE_MODE "$wine" lumipane-tests.exe --yes --builds=i686 \
    "--gtest_filter=Version.*") >"$out" 2>&1
  local status=$?
  ((status == 0)) || { fail "$what: the run ended with $status"; cat "$out"; }
  tr -d '\r' <"$out" | grep -qiE "^lumipane-tests: the report goes into .*\\\\$named\$" ||
    { fail "$what: it did not say the report goes into ...\\$named"; head -n 5 "$out"; }
  grep -qE "^  i686: [1-9][0-9]* passed, 0 failed" <<<"$(report_in "$into")" ||
    fail "$what: no report of the run in $into"
  ls "$folder"/lumipane-tests-*.txt >/dev/null 2>&1 && fail "$what: a report beside the launcher"
  rm -f "$into"/lumipane-tests-*.txt
}
block "$folder" && writes_into "refused beside the program" "$documents" Documents
block "$documents" && writes_into "refused in Documents too" "$local_data" 'AppData\\Local'

((failures == 0)) && echo "the tests' download started in a desktop of its own and from a folder that takes no file"
exit $((failures > 0))

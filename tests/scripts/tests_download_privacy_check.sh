#!/usr/bin/env bash
# The tests' download as a user runs it, in a lane's Wine session, with a
# failure that holds each kind of secret: the run is given another
# program's windows (Notepad on a file named in Greek, shown from the
# start; the unaware target, given a title during the run and hidden), and
# a test, there only where LUMIPANE_PLANTED_TITLE is set, that fails naming
# them and printing their titles in another case, the program's folder in
# its short (8.3) form and the user's name. The report names the windows by
# class and process only and holds none of the secrets.
set -uo pipefail
source "$(dirname "$0")/download_check.sh"
export LC_ALL=C.UTF-8
others=()
trap 'for pid in "${others[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
unpack_download

greek=τράπεζα\ λογαριασμός
export LUMIPANE_PLANTED_TITLE="Ledger of Quist Holdings 4471"
: >"$work/$greek.txt"
(cd "$work" && exec "$wine" notepad "$greek.txt") >/dev/null 2>&1 &
others+=($!)
# Notepad shows its window titled "Notepad" first, and its file's name a
# moment later. The launcher takes the titles of the windows open when it
# starts as private, so it starts only once the title is the file's: a
# title of "Notepad" would blot the class name out of the report.
LUMIPANE_AWAITED_TITLE=$greek "$wine" "$folder/i686/e2e_tests.exe" --await-title >/dev/null 2>&1 ||
  fail "Notepad did not show \"$greek.txt\" in its title within a minute"
"$wine" "$folder/i686/e2e_tests.exe" --unaware-target >/dev/null 2>&1 &
others+=($!)
test=Probe.AFailureHoldingWhatIsPrivate
(cd "$folder" && env -u LUMIPANE_WINE_MODE "$wine" lumipane-tests.exe \
  --yes --builds=i686 "--gtest_filter=$test") >"$work/run.txt" 2>&1
status=$?
((status == 1)) || { fail "the run ended with $status, not 1"; cat "$work/run.txt"; }
for text in "  i686 $test: failed" "hidden: " "LumipaneQuartersTarget, process " ", hidden" \
  "shown: " "Notepad, process " "(the title of another program's window, left out)" \
  "hidden title: <a window of another program>" "shown title: <a window of another program>" \
  "short folder: <program folder>" "user: <user>"; do
  report | grep -qF -- "$text" || fail "the report has no \"$text\""
done
for secret in "$LUMIPANE_PLANTED_TITLE" "$greek" "ΤΡΆΠΕΖΑ ΛΟΓΑΡΙΑΣΜΌΣ" "$work" "$(whoami)" "~"; do
  report | grep -qiF -- "$secret" && fail "the report shows \"$secret\""
done
report | sed -n '/^Failed/,/^Every test/p'  # what the failure says, as the project reads it
((failures == 0)) && echo "the report left out every secret planted in a failure"
exit $((failures > 0))

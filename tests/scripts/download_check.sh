# What the checks of the tests' download share, sourced by each: they run in
# a lane's Wine session (its display and prefix), in a work folder of their
# own, on the download unpacked as a user unpacks it, and count their
# failures. Each sets its own trap to remove $work and what else it made.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib.sh"
: "${WINEPREFIX:?run in a lane}" "${DISPLAY:?run in a lane}"
export WINEDEBUG=-all
work=$(mktemp -d -p "${LUMIPANE_SESSION_TMP:-/tmp}")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The download unpacked into the folder named (the work folder unless one
# is), its folder then in $folder.
unpack_download() {  # [into]
  local into=${1:-$work}
  "$root/scripts/dist.sh" "$into" --unpacked >/dev/null || { echo "FAIL: the download was not made"; exit 1; }
  folder=$into/lumipane-$(head -n 1 "$root/VERSION")-tests
}

# The report a run wrote into the folder named, with Unix line ends; and
# the one beside the launcher.
report_in() { tr -d '\r' <"$(ls "$1"/lumipane-tests-*.txt 2>/dev/null | head -n 1)" 2>/dev/null; }
report() { report_in "$folder"; }

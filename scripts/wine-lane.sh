#!/usr/bin/env bash
# One lane of the test run, or one part, suite or test of it: the CTest
# entries labelled LANE of the lane's build, under the lane's Wine (the
# Debian 13 root is entered for Wine 10) and in its display mode, on a
# display, prefix and wineserver of the lane's own (each part has its own).
# Exits with the tests' status.
#   scripts/wine-lane.sh LANE[.part1 | .part2] [SUITE | SUITE.TEST]
# The builds must be there (scripts/lane.sh builds first).
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
lane=${1:-} only=${2:-} part=
[[ $lane =~ ^(.*)\.part([12])$ ]] && lane=${BASH_REMATCH[1]} part=${BASH_REMATCH[2]}
is_lane "$lane" || { echo "wine-lane: no lane named '$lane'; the lanes are ${lumipane_lanes[*]}"; exit 2; }
arch=$(lane_arch "$lane")
[ -f "build/$arch/CTestTestfile.cmake" ] || { echo "wine-lane: build/$arch is not built; scripts/build.sh $arch builds it"; exit 2; }
take_run_lock "$lane lane" || exit 1

# The machine's own Wine is 8; Wine 10 is the Debian 13 root's.
if [ "$("$wine" --version | sed -E 's/^wine-([0-9]+).*/\1/')" != "$(lane_wine "$lane")" ]; then
  scripts/debian13.sh scripts/wine-lane.sh "$@"
  exit
fi

if [ "$arch" = i686 ] && ! runs_32bit; then
  echo "$lane lane: this machine cannot run 32-bit x86 programs (the kernel refuses them, and no"
  echo "  qemu-i386 is registered in binfmt_misc), so the i686 build cannot be tested here;"
  echo "  scripts/setup.sh i686 sets that up where it can (as root)."
  exit 1
fi

LUMIPANE_WINE_MODE=$(lane_mode "$lane") source scripts/wine-env.sh
export LUMIPANE_WINE_MODE=$wine_mode  # the tests ask it where a window manager answers otherwise
use_prefix "$arch"
# A desktop lane's second part has a prefix of its own, a copy of the first
# part's made with it.
if [ "$wine_mode" = desktop ]; then
  prefix_base=$WINEPREFIX prefix_copies=("$WINEPREFIX-part2")
  [ "$part" = 2 ] && export WINEPREFIX=$WINEPREFIX-part2
fi
# The i686 programs run through the emulator where the kernel runs no
# 32-bit code, which makes every tick several times dearer: there the soak
# runs a quarter of its rounds (every path still hundreds of times), and
# the x86_64 lane runs it whole.
[ "$arch" = i686 ] && grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null &&
  export LUMIPANE_SOAK_DIVISOR=4
start_wine_session || { echo "$lane lane: no Wine session, so no test ran"; exit 1; }

# One suite is one CTest entry; one test is that entry with its test
# program's filter narrowed to it.
# A test re-run alone shows all it prints.
select=()
case $part in
  1) select=(-LE '^part2$') ;;
  2) select=(-L '^part2$') ;;
esac
if [ -n "$only" ]; then
  select+=(-R "^$lane\\.${only%%.*}\$")
  [[ $only == *.* ]] && { export LUMIPANE_TEST_FILTER=$only; select+=(--verbose); }
fi
start=$SECONDS
ctest --test-dir "build/$arch" --output-on-failure --no-tests=error -L "^$lane\$" "${select[@]}"
status=$?
echo "$1 lane: $((SECONDS - start)) s"
exit $status

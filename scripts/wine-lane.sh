#!/usr/bin/env bash
# One lane of the test run: the CTest entries labelled LABEL of one build,
# under the Wine found on this system (the machine's own, or the Debian 13
# root's when started through scripts/debian13.sh), on a display, prefix
# and wineserver of the lane's own.
#   scripts/wine-lane.sh ARCH LABEL
set -uo pipefail
cd "$(dirname "$0")/.."
arch=$1 label=$2
source scripts/wine-env.sh
# Each build has a prefix of its own, so that the lanes of one Wine run side
# by side with a wineserver each. The i686 programs run through the emulator
# where the kernel runs no 32-bit code, which makes every tick several times
# dearer: there the soak runs a quarter of its rounds (every path still
# hundreds of times), and the x86_64 lanes run it whole.
if [ "$arch" = i686 ]; then
  export WINEPREFIX=$WINEPREFIX-i686
  grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null && export LUMIPANE_SOAK_DIVISOR=4
fi
start_wine_session || exit 1
start=$SECONDS
ctest --test-dir "build/$arch" --output-on-failure -L "^$label\$"
echo "$label lane: $((SECONDS - start)) s"

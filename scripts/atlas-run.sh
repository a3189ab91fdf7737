#!/usr/bin/env bash
# One system's capture atlas: the atlas program of one build (x86_64 unless
# ARCH says i686) drives the real panel
# under the Wine found here (the machine's own, or the Debian 13 root's when
# started through scripts/debian13.sh) on a private display, reading what
# the display showed from the X display, and writes the atlas into DIRECTORY.
#   scripts/atlas-run.sh DIRECTORY [ARCH]
set -euo pipefail
cd "$(dirname "$0")/.."
directory=$(realpath "$1")
arch=${2:-x86_64}
source scripts/wine-env.sh
use_prefix "$arch"
start_wine_session
"$wine" "build/$arch/lumipane-atlas.exe" --yes --display=x11 "Z:$directory" </dev/null

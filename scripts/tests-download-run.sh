#!/usr/bin/env bash
# The tests' download run as a user runs it: lumipane-tests.exe from an
# unpacked lumipane-<version>-tests folder, started by plain "wine" in a Wine
# session (Wine's virtual desktop, or with LUMIPANE_WINE_MODE=wm its default
# mode under a window manager), under the Wine found here (the machine's
# own, or the Debian 13 root's when started through scripts/debian13.sh).
# Its standard input is the user's answer to its question (Enter: a blank
# line), unless its arguments say --yes.
#   scripts/tests-download-run.sh FOLDER [ARGUMENT...] <answer
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "$1")
shift
source scripts/wine-env.sh
use_prefix i686  # the launcher is of the i686 build; the prefix holds both halves
start_wine_session
cd "$folder"
"$wine" lumipane-tests.exe "$@"

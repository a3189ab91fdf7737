#!/usr/bin/env bash
# The tests' download run as a user runs it: lumipane-tests.exe from an
# unpacked lumipane-<version>-tests folder, started by plain "wine" in a Wine
# session (Wine's virtual desktop, or with LUMIPANE_WINE_MODE=wm its default
# mode under a window manager), under the Wine found here (the machine's
# own, or the Debian 13 root's when started through scripts/debian13.sh).
# Its standard input is the user's answer to its question (Enter: a blank
# line), unless its arguments say --yes.
#   scripts/tests-download-run.sh FOLDER [ARGUMENT...] <answer
# To try it on other desktops, in a prefix of its own ("-trial"):
#   LUMIPANE_DESKTOP=1024x768   the virtual desktop's size
#   LUMIPANE_DPI=144            the display's scale, for every program
#   LUMIPANE_USERS_WINDOWS=1    a user's windows left open, one top-most
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "$1")
shift
source scripts/wine-env.sh
use_prefix i686  # the launcher is of the i686 build; the prefix holds both halves
trial=${LUMIPANE_DESKTOP:-}${LUMIPANE_DPI:-}${LUMIPANE_USERS_WINDOWS:-}
if [ -z "$trial" ]; then
  start_wine_session
else
  export WINEPREFIX=$WINEPREFIX-trial
  make_session_tmp
  on_exit stop_wine_session
  start_display
  make_prefix
  "$wineserver" -p
  if [ "$wine_mode" = desktop ]; then
    "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${LUMIPANE_DESKTOP:-1280x1024}" /f >/dev/null 2>&1
  fi
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${LUMIPANE_DPI:-96}" /f >/dev/null 2>&1
  # Wine's desktop may have come up with reg itself, at the size it had:
  # the session starts again, as the settings now say.
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w
  "$wineserver" -p
  start_desktop
  sleep 1
  if [ -n "${LUMIPANE_USERS_WINDOWS:-}" ]; then
    "$wine" "$folder/i686/e2e_tests.exe" --users-windows </dev/null >/dev/null 2>&1 &
    sleep 5
  fi
fi
cd "$folder"
"$wine" lumipane-tests.exe "$@"

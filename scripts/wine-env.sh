# Sourced: starts a private Xvfb and prepares the Wine prefix the tests and
# the panel run in. Sets DISPLAY, WINEPREFIX and XVFB_PID; stop_display ends
# Xvfb and the wineserver.
#
# Display mode: Wine's virtual desktop (1280x1024). It draws window frames,
# so non-client hit tests, captions and caption buttons behave, and it gives
# focus and raising; plain Xvfb without a desktop draws no frames at all.
#
# The prefix holds both halves of Wine (64-bit, with the 32-bit half in
# syswow64). It is made once per machine and Wine version, outside the
# checkout, where every clone and CI reuse it; the test run's i686 lane has
# a second one beside it ("-i686"), so that the two lanes run side by side
# with a wineserver each.

lumipane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine=/usr/lib/wine/wine64
wine_version=$("$wine" --version | tr -cs 'A-Za-z0-9.' '-' | sed 's/-$//')
export HOME=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
export WINEPREFIX=${LUMIPANE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/lumipane/prefix-$wine_version}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

start_display() {
  local fifo display
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$display
}

# The prefix is made under a temporary name and moved into place only when
# complete, so an interrupted run never leaves a half-made one to be reused.
make_prefix() {
  [ -d "$WINEPREFIX" ] && return
  local building
  mkdir -p "$(dirname "$WINEPREFIX")"
  rm -rf "$WINEPREFIX".building.*
  building=$(mktemp -d "$WINEPREFIX.building.XXXXXX")
  echo "wine: making the prefix $WINEPREFIX (once per machine, about half a minute)"
  local start=$SECONDS
  (
    export WINEPREFIX=$building
    "$wine" wineboot -i >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
  )
  [ -f "$building/drive_c/windows/syswow64/kernel32.dll" ] ||
    { echo "wine: the prefix has no 32-bit half (syswow64)"; rm -rf "$building"; return 1; }
  mv -T "$building" "$WINEPREFIX"
  echo "wine: prefix made in $((SECONDS - start)) s"
}

# Starts Wine's desktop and services now, detached from any output pipe, and
# waits until its window is on the display, so that no test starts a program
# while Wine is still starting. wineboot starts the services, and the first
# window one of them makes has Wine start the desktop the prefix names
# (Default, 1280x1024). No explorer is started for it here: two explorers
# making one desktop race, and under Wine 10, with a new prefix, every
# program then once failed for ten minutes with BadWindow on the desktop's X
# window.
start_desktop() {
  "$wine" wineboot </dev/null >/dev/null 2>&1 &
  local waited
  for waited in $(seq 600); do
    # Wine 8 names it "Default - Wine desktop", Wine 10 "Wine Desktop".
    xwininfo -root -children 2>/dev/null | grep -Eq '"(Default - Wine desktop|Wine Desktop)"' && return 0
    sleep 0.1
  done
  echo "wine: the virtual desktop did not appear within 60 s"
  return 1
}

# For the commands that build first: packages, builds, then the session.
prepare_and_start_wine_session() {
  "$lumipane_root/scripts/setup.sh"
  "$lumipane_root/scripts/build.sh" >/dev/null
  start_wine_session
}

# Everything a run under Wine needs, stopped again when the script exits.
start_wine_session() {
  start_display
  trap stop_display EXIT
  make_prefix || return 1
  /usr/lib/wine/wineserver -p  # one server for the whole run
  start_desktop
  sleep 1  # the desktop's services settle
}

stop_display() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

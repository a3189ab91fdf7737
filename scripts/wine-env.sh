# Sourced: starts a private Xvfb and prepares the Wine prefix the tests and
# the panel run in. Sets DISPLAY, WINEPREFIX and XVFB_PID; stop_display ends
# Xvfb and the wineserver.
#
# Display mode: Wine's virtual desktop (1280x1024). It draws window frames,
# so non-client hit tests, captions and caption buttons behave, and it gives
# focus and raising; plain Xvfb without a desktop draws no frames at all.

lumipane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${LUMIPANE_WINEPREFIX:-$lumipane_root/build/wine-prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64

start_display() {
  local fifo display
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$display
}

make_prefix() {
  if [ ! -f "$WINEPREFIX/.lumipane-ready" ]; then
    echo "wine: making the prefix $WINEPREFIX (once)"
    rm -rf "$WINEPREFIX"
    "$wine" wineboot -i >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.lumipane-ready"
  fi
}

# Starts Wine's desktop and services now, detached from any output pipe.
start_desktop() {
  "$wine" explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &
  sleep 2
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
  make_prefix
  /usr/lib/wine/wineserver -p  # one server for the whole run
  start_desktop
}

stop_display() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

# Sourced: the Wine session that the tests, the atlas and the panel run in,
# under the Wine found here (the machine's own Wine 8, or Wine 10 inside the
# Debian 13 root): a private Xvfb, a prefix, one wineserver and Wine's
# virtual desktop. Sets DISPLAY and WINEPREFIX; the session ends with the
# script that started it, however that ends.
#
# Display mode: Wine's virtual desktop (1280x1024). It draws window frames,
# so non-client hit tests, captions and caption buttons behave, and it gives
# focus and raising; plain Xvfb without a desktop draws no frames at all.
# With LUMIPANE_WINE_MODE=wm, Wine's default mode instead, as a Linux user
# who runs "wine lumipane.exe" has it: no virtual desktop, each window an X
# window placed, framed and stacked by a window manager (openbox), in
# prefixes of their own ("-wm"), which have no desktop set.
#
# The prefixes hold both halves of Wine (64-bit, with the 32-bit half in
# syswow64). They are made once per machine and Wine version, outside the
# checkout, where every clone and CI reuse them; the i686 build's lanes use
# a second one beside it ("-i686"), so that the lanes of one Wine run side
# by side with a wineserver each.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_version=$("$wine" --version | tr -cs 'A-Za-z0-9.' '-' | sed 's/-$//')
export WINEPREFIX=${LUMIPANE_WINEPREFIX:-$lumipane_cache/prefix-$wine_version}
wine_mode=${LUMIPANE_WINE_MODE:-desktop}
case $wine_mode in
  desktop | wm) ;;
  *) echo "wine: LUMIPANE_WINE_MODE is desktop or wm, not $wine_mode"; exit 2 ;;
esac
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# The prefix for ARCH's programs. The i686 one must have the 32-bit half.
use_prefix() {  # arch
  if [ "$1" = i686 ]; then
    export WINEPREFIX=$WINEPREFIX-i686
    prefix_needs_32bit=1
  fi
  [ "$wine_mode" = wm ] && export WINEPREFIX=$WINEPREFIX-wm
  return 0
}

# Everything the session makes outside the prefix (the display's fifo, the
# test programs' output files) goes into a folder of its own, removed when
# the session ends, even where a test program was killed mid-way. It is not
# handed to Wine as TMPDIR: Wine 10's wineserver aborts ("free(): invalid
# pointer") when TMPDIR is set.
make_session_tmp() {
  export LUMIPANE_SESSION_TMP
  LUMIPANE_SESSION_TMP=$(mktemp -d /tmp/lumipane-session.XXXXXX)
}

start_display() {
  local fifo=$LUMIPANE_SESSION_TMP/displayfd display
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r display <"$fifo"
  [ -n "$display" ] || { echo "wine: Xvfb did not start"; return 1; }
  export DISPLAY=:$display
  if [ "$wine_mode" = wm ]; then start_window_manager || return 1; fi
  return 0
}

# openbox, which says it is up by naming itself on the root window. A run
# without it would test Wine's default mode with no manager at all, where
# nothing frames or stacks the windows, so the session fails instead. On a
# loaded machine (eight lanes and a busy loop on two cores) it was seen to
# take over 10 s.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  local tenths
  for tenths in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "wine: the window manager (openbox) did not start on $DISPLAY within 60 s"
  return 1
}

fill_prefix() {  # folder
  (
    export WINEPREFIX=$1
    "$wine" wineboot -i >/dev/null 2>&1
    "$wineserver" -w
    if [ "$wine_mode" = desktop ]; then
      "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
      "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
      "$wineserver" -w
    fi
  )
  if [ -n "${prefix_needs_32bit:-}" ] && [ ! -f "$1/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "wine: the prefix has no 32-bit half (syswow64): this machine cannot run 32-bit programs"
    return 1
  fi
}

# The prefix, made under a lock of its own, so that two sessions that need
# it (a lane's two parts) make it once. prefix_base, where set, names the
# prefix it is made from, and prefix_copies the copies of that which go
# with it (a lane's second part's): all are made under the one lock, by
# whichever session comes first, before any wineserver has run in the base.
make_prefix() {
  local base=${prefix_base:-$WINEPREFIX} copy
  mkdir -p "$(dirname "$base")"
  (
    flock 9
    if [ ! -d "$base" ]; then
      echo "wine: making the prefix $base (once per machine, about half a minute)"
      local start=$SECONDS
      make_in_place "$base" fill_prefix || exit 1
      echo "wine: prefix made in $((SECONDS - start)) s"
    fi
    for copy in ${prefix_copies[@]+"${prefix_copies[@]}"}; do
      [ -d "$copy" ] || make_in_place "$copy" copy_prefix "$base" || exit 1
    done
  ) 9>"$base.lock"
}

copy_prefix() {  # from, to
  rmdir "$2" && cp -a "$1" "$2"
}

desktop_up() {
  # Wine 8 names it "Default - Wine desktop", Wine 10 "Wine Desktop".
  xwininfo -root -children 2>/dev/null | grep -Eq '"(Default - Wine desktop|Wine Desktop)"'
}

wait_for_desktop() {  # tenths of a second
  local tenths
  for tenths in $(seq "$1"); do
    desktop_up && return 0
    sleep 0.1
  done
  return 1
}

# Starts Wine's desktop and services now, detached from any output pipe, and
# waits until its window is on the display, so that no test starts a program
# while Wine is still starting. wineboot starts the services, and the first
# window one of them makes has Wine start the desktop the prefix names
# (Default, 1280x1024). No explorer is started for it here: two explorers
# making one desktop race, and the desktop's X window can be left dangling.
# Now and then (twice in about 40 starts under load, Wine 8) no service
# makes a window and no desktop comes; then, after 20 s, a window of
# rundll32 asks for it the way any program's first window does.
start_desktop() {
  if [ "$wine_mode" = wm ]; then  # no desktop window: Wine is up when wineboot is done
    timeout 60 "$wine" wineboot </dev/null >/dev/null 2>&1 && return 0
    echo "wine: wineboot did not finish within 60 s"
    return 1
  fi
  "$wine" wineboot </dev/null >/dev/null 2>&1 &
  wait_for_desktop 200 && return 0
  echo "wine: no desktop 20 s after wineboot; a window of rundll32 asks for it"
  "$wine" rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 &
  wait_for_desktop 400 && return 0
  echo "wine: Wine's virtual desktop (a window named \"Default - Wine desktop\" or \"Wine Desktop\") did not appear on $DISPLAY within 60 s"
  echo "wine: the display's windows:"
  xwininfo -root -children 2>&1 | sed 's/^/  /'
  echo "wine: the Wine processes:"
  pgrep -af 'wine|\.exe' | sed 's/^/  /'
  return 1
}

# Everything a run under Wine needs, ended again when the script exits: on
# its own, on an error, or on a signal.
start_wine_session() {
  make_session_tmp
  on_exit stop_wine_session
  start_display || return 1
  make_prefix || return 1
  "$wineserver" -p  # one server for the whole run
  start_desktop || return 1
  sleep 1  # the desktop's services settle
}

# The wineserver leaves the process group (it makes a session of its own),
# so it is ended by name of its prefix, and every Wine program with it.
stop_wine_session() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  [ -n "${xvfb_pid:-}" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  # What the test programs left in the prefix's temporary folder, when a
  # time-out killed them before they could remove it.
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Temp/* "$WINEPREFIX"/drive_c/users/*/Temp/* 2>/dev/null
  rm -rf "$LUMIPANE_SESSION_TMP"
  return 0
}

# For the commands that build first: packages, both Windows builds, then
# the session.
prepare_and_start_wine_session() {
  "$lumipane_root/scripts/setup.sh" || return 1
  "$lumipane_root/scripts/build.sh" i686 x86_64 >/dev/null || return 1
  start_wine_session
}

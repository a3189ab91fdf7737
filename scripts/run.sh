#!/usr/bin/env bash
# Starts the panel under Wine: the x86_64 build, or with ARCH=i686 the
# shipped 32-bit one; in Wine's virtual desktop, or with MODE=wm in Wine's
# default mode, each window an X window of the window manager's. On
# $DISPLAY when there is one (MODE=wm then uses its own window manager);
# otherwise on a private Xvfb, with openbox for MODE=wm, saving a
# screenshot of it after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${ARCH:-x86_64}
case $arch in
  i686 | x86_64) ;;
  *) echo "run: ARCH is i686 or x86_64, not $arch"; exit 2 ;;
esac
exe=build/$arch/lumipane.exe
had_display=${DISPLAY:-}
LUMIPANE_WINE_MODE=${MODE:-desktop} source scripts/wine-env.sh
if [ "$arch" = i686 ] && ! runs_32bit; then
  echo "run: this machine cannot run 32-bit x86 programs, so the i686 build cannot start here;"
  echo "     the x86_64 build can (make run without ARCH)."
  exit 1
fi
take_run_lock run
use_prefix "$arch"
if [ -n "$had_display" ]; then
  make_prefix
  "$wine" "$exe"
  exit
fi
start_wine_session
"$wine" "$exe" </dev/null >/dev/null 2>&1 &
sleep 5
mkdir -p build/screenshots
shot=build/screenshots/panel-$arch-$wine_mode.png
import -display "$DISPLAY" -window root "$shot"
echo "LUMIPANE is running on the private display $DISPLAY; screenshot saved to $shot"
echo "Press Enter to close it."
read -r _ || true

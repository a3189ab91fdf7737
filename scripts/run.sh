#!/usr/bin/env bash
# Starts the panel under Wine: the x86_64 build, or with ARCH=i686 the
# shipped 32-bit one; on $DISPLAY when there is one, otherwise on a private
# Xvfb, saving a screenshot of it after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${ARCH:-x86_64}
case $arch in
  i686 | x86_64) ;;
  *) echo "run: ARCH is i686 or x86_64, not $arch"; exit 2 ;;
esac
exe=build/$arch/lumipane.exe
had_display=${DISPLAY:-}
source scripts/wine-env.sh
if [ -n "$had_display" ]; then
  make_prefix
  exec /usr/lib/wine/wine64 "$exe"
fi
start_display
trap stop_display EXIT
make_prefix
/usr/lib/wine/wine64 "$exe" </dev/null >/dev/null 2>&1 &
sleep 5
mkdir -p build/screenshots
shot=build/screenshots/panel-$arch.png
import -display "$DISPLAY" -window root "$shot"
echo "LUMIPANE is running on the private display $DISPLAY; screenshot saved to $shot"
echo "Press Enter to close it."
read -r _ || true

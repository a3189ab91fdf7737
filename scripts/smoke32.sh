#!/usr/bin/env bash
# Runs the 32-bit build itself on a machine whose kernel runs only 64-bit
# code: Debian's 32-bit Wine under qemu-user emulation. Slow (minutes) and
# not part of `make test`; see the README.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
  dpkg --add-architecture i386
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    qemu-user-static wine32:i386 >/dev/null
fi
# Let the kernel hand 32-bit ELF programs to qemu.
mountpoint -q /proc/sys/fs/binfmt_misc || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
  printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
    >/proc/sys/fs/binfmt_misc/register
fi
i686-w64-mingw32-g++-posix -O2 -static -o build/i686/smoke.exe tests/smoke32/smoke.cpp
source scripts/wine-env.sh
export WINEPREFIX=$lumipane_root/build/wine32-prefix WINEARCH=win32
start_display
trap stop_display EXIT
start=$(date +%s)
/usr/lib/wine/wine wineboot -i >/dev/null 2>&1 || true
/usr/lib/wine/wine build/i686/smoke.exe
echo "32-bit smoke run took $(( $(date +%s) - start )) s"

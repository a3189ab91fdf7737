#!/usr/bin/env bash
# Installs what building and testing LUMIPANE needs on Debian 12, taking only
# the packages that are missing, so that a second run is quick; then lets the
# kernel run 32-bit programs, which the 32-bit half of Wine needs: natively
# where it can, otherwise through qemu-i386.
#   scripts/setup.sh [i686]
# Only the i686 build's tests need 32-bit programs to run: with "i686",
# a machine that cannot run them fails the setup; without, it is said and
# the rest (building, the x86_64 panel and its tests) goes on.
#
# What it changes on the machine, besides installing packages:
# - the i386 architecture is added to dpkg (for wine32:i386);
# - only where the kernel cannot run 32-bit programs itself, or runs them
#   through another emulator: Debian 12's backports suite is enabled in
#   /etc/apt/sources.list.d/bookworm-backports.sources, from the same
#   archive as the machine's own bookworm entry, and qemu-user is taken from
#   it (backports are never taken unless asked for by name; its emulator
#   starts a 32-bit program in under two seconds, Debian 12's own takes a
#   minute); binfmt_misc is mounted if it is not, and its qemu-i386 entry is
#   set to that emulator (an entry for another interpreter is replaced).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
need_i686=${1:-}

packages=(
  cmake make g++ googletest libgtest-dev   # host build and unit tests
  clang libclang-rt-14-dev                 # the fuzz target (libFuzzer)
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64  # both Windows builds
  wine64 wine32:i386  # both halves of Wine: the tests and the i686 panel
  xvfb x11-utils      # a display for Wine
  imagemagick         # screenshots of that display, and the tests' reads of it
  xdotool             # the walks' hand: mouse and keys through the X server
  openbox             # a window manager, for Wine's default mode
  mmdebstrap          # the Debian 13 root for the Wine 10 lanes
  zip unzip           # the Windows download (make dist) and its check
  ccache              # the compilers' cache, shared by the machine's clones
)
qemu=/usr/bin/qemu-i386  # static, from qemu-user in bookworm-backports
backports=/etc/apt/sources.list.d/bookworm-backports.sources
export DEBIAN_FRONTEND=noninteractive

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A kernel that runs 32-bit x86 programs needs nothing more. Elsewhere they
# go to qemu-i386 through binfmt_misc, and a qemu-i386 entry for another
# emulator (Debian 12's own takes a minute per start) is replaced.
binfmt=/proc/sys/fs/binfmt_misc
qemu_entry() { sed -n 's/^interpreter //p' "$binfmt/qemu-i386" 2>/dev/null || true; }
if runs_32bit && { [ -z "$(qemu_entry)" ] || [ "$(qemu_entry)" = "$qemu" ]; }; then exit 0; fi

# qemu 10 from Debian 12's backports, enabled the way Debian documents it:
# one more suite of the same archive, which apt pins below the release.
qemu_major() { { "$qemu" --version 2>/dev/null || true; } | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p'; }
major=$(qemu_major)
if ((${major:-0} < 10)); then
  if [ ! -e "$backports" ]; then
    archive=$(bookworm_archive)
    [ -n "$archive" ] || { echo "setup: no bookworm entry in apt's sources to take backports from"; exit 1; }
    printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$archive" >"$backports"
  fi
  echo "setup: installing qemu-user from bookworm-backports"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user >/dev/null
fi

# The entry is written here rather than by qemu-user-binfmt, which needs
# systemd; flag F opens the emulator now, so it works inside containers.
mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || true
if [ -n "$(qemu_entry)" ] && [ "$(qemu_entry)" != "$qemu" ]; then
  echo "setup: replacing the qemu-i386 entry for $(qemu_entry) with $qemu"
  echo -1 >"$binfmt/qemu-i386" 2>/dev/null || true
fi
if [ -w "$binfmt/register" ] && [ ! -e "$binfmt/qemu-i386" ]; then
  printf '%s' ":qemu-i386:M::\\x7fELF\\x01\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x02\\x00\\x03\\x00:\\xff\\xff\\xff\\xff\\xff\\xfe\\xfe\\x00\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xfe\\xff\\xff\\xff:$qemu:F" \
    >"$binfmt/register" || true
fi
if ! runs_32bit || [ "$(qemu_entry)" != "$qemu" ]; then
  echo "setup: this machine cannot run 32-bit x86 programs: the kernel refuses them and $qemu"
  echo "       could not be registered in $binfmt (that needs root). The 32-bit lumipane.exe"
  echo "       builds, but it and its tests (the i686 lanes) cannot run here."
  [ "$need_i686" = i686 ] && exit 1
fi
exit 0

#!/usr/bin/env bash
# Installs what building and testing LUMIPANE needs on Debian 12, taking only
# the packages that are missing, so that a second run is quick; then lets the
# kernel run 32-bit programs through qemu, which the 32-bit half of Wine needs
# on machines whose kernel runs only 64-bit code.
set -euo pipefail

packages=(
  cmake make g++ googletest libgtest-dev   # host build and unit tests
  clang libclang-rt-14-dev                 # the fuzz target (libFuzzer)
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64  # both Windows builds
  wine64 wine32:i386  # both halves of Wine: the tests and the i686 panel
  qemu-user-static    # runs the 32-bit half where the kernel cannot
  xvfb x11-utils      # a display for Wine
  imagemagick         # screenshots of that display, and the tests' reads of it
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# 32-bit x86 programs go to qemu when the kernel cannot run them itself.
# Debian's qemu package does not register i386 on an x86_64 host.
runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }
if ! runs_32bit; then
  mountpoint -q /proc/sys/fs/binfmt_misc ||
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null || true
  if [ -w /proc/sys/fs/binfmt_misc/register ] && [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
      >/proc/sys/fs/binfmt_misc/register || true
  fi
  if ! runs_32bit; then
    echo "setup: this machine cannot run 32-bit programs: the kernel refuses them and qemu-i386"
    echo "       could not be registered in /proc/sys/fs/binfmt_misc (needs root). The tests of"
    echo "       the 32-bit lumipane.exe cannot run here."
    exit 1
  fi
fi

#!/usr/bin/env bash
# Installs what building and testing LUMIPANE needs on Debian 12, taking only
# the packages that are missing, so that a second run is quick.
set -euo pipefail

packages=(
  cmake make g++ googletest libgtest-dev   # host build and unit tests
  clang libclang-rt-14-dev                 # the fuzz target (libFuzzer)
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64  # both Windows builds
  wine64            # runs the x86_64 build (64-bit Wine only: see README)
  xvfb x11-utils    # a display for Wine
  imagemagick       # screenshots of that display
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

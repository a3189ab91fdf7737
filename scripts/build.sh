#!/usr/bin/env bash
# Builds into build/ the named parts, or all of them: host (the unit tests),
# fuzz (the fuzz target), i686 and x86_64 (the Windows builds with their
# test programs).
#
# Every compiler runs through ccache where it is installed (scripts/setup.sh
# installs it), its cache beside the prefixes, shared by every clone on the
# machine: paths are taken relative to the checkout, so another clone's
# build of the same sources is a hit.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=$lumipane_cache/ccache CCACHE_BASEDIR=$lumipane_root CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
parts=("$@")
((${#parts[@]})) || parts=(host fuzz i686 x86_64)
for part in "${parts[@]}"; do
  case $part in
    host) cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null ;;
    fuzz) cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DLUMIPANE_FUZZ=ON "${launcher[@]}" >/dev/null ;;
    i686 | x86_64)
      cmake -S . -B build/$part --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/$part-w64-mingw32.cmake \
        -DLUMIPANE_WINE_TESTS=ON "${launcher[@]}" >/dev/null ;;
    *) echo "build: no part named $part"; exit 1 ;;
  esac
  cmake --build build/$part -j"$jobs"
done

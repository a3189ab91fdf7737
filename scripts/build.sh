#!/usr/bin/env bash
# Builds into build/ the named parts, or all of them: host (the unit tests),
# fuzz (the fuzz target), i686 and x86_64 (the Windows builds with their
# test programs).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
parts=("$@")
((${#parts[@]})) || parts=(host fuzz i686 x86_64)
for part in "${parts[@]}"; do
  case $part in
    host) cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
    fuzz) cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DLUMIPANE_FUZZ=ON >/dev/null ;;
    i686 | x86_64)
      cmake -S . -B build/$part --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/$part-w64-mingw32.cmake \
        -DLUMIPANE_WINE_TESTS=ON >/dev/null ;;
    *) echo "build: no part named $part"; exit 1 ;;
  esac
  cmake --build build/$part -j"$jobs"
done

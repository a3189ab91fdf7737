#!/usr/bin/env bash
# Builds the host unit tests, the fuzz target, and both Windows builds with
# their test programs into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/host -j"$jobs"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DLUMIPANE_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$jobs"
for arch in i686 x86_64; do
  cmake -S . -B build/$arch -DCMAKE_TOOLCHAIN_FILE=cmake/$arch-w64-mingw32.cmake \
    -DLUMIPANE_WINE_TESTS=ON >/dev/null
  cmake --build build/$arch -j"$jobs"
done

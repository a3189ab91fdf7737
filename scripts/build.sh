#!/usr/bin/env bash
# Builds the host unit tests and both Windows executables into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/host -j"$jobs"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DLUMIPANE_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$jobs"
cmake -S . -B build/i686 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake >/dev/null
cmake --build build/i686 -j"$jobs"
cmake -S . -B build/x86_64 -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
  -DLUMIPANE_WINE_TESTS=ON -DLUMIPANE_I686_EXE="$PWD/build/i686/lumipane.exe" >/dev/null
cmake --build build/x86_64 -j"$jobs"

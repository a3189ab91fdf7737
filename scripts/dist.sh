#!/usr/bin/env bash
# The download for Windows users: lumipane-<version>.zip, holding a folder of
# that name with both programs of each build (i686/, x86_64/), a short
# README.txt and the licence, LICENSE.txt; the version read from VERSION.
# Packs what the builds left (`make dist` builds first).
#   scripts/dist.sh [FOLDER]   (the zip's folder; build/dist by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
version=$(head -n 1 VERSION)
name=lumipane-$version
out=$(realpath -m "${1:-build/dist}")
stage=$(mktemp -d)
on_exit "rm -rf $stage"  # mktemp names have no blanks

for arch in i686 x86_64; do
  mkdir -p "$stage/$name/$arch"
  for program in lumipane.exe lumipane-atlas.exe; do
    [ -f "build/$arch/$program" ] || { echo "dist: build/$arch/$program is missing: build first (make dist)"; exit 1; }
    cp "build/$arch/$program" "$stage/$name/$arch/"
  done
done
# Line ends as Notepad on any Windows reads them.
sed "s/@VERSION@/$version/; s/\$/\r/" docs/windows-readme.txt >"$stage/$name/README.txt"
sed "s/\$/\r/" LICENSE >"$stage/$name/LICENSE.txt"
mkdir -p "$out"
rm -f "$out/$name.zip"
(cd "$stage" && zip -q -r -X "$out/$name.zip" "$name")
echo "dist: $out/$name.zip"

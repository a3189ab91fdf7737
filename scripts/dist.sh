#!/usr/bin/env bash
# The downloads for Windows users, the version read from VERSION:
# - lumipane-<version>.zip, holding a folder of that name with both programs
#   of each build (i686/, x86_64/), a short README.txt and the licence,
#   LICENSE.txt;
# - lumipane-<version>-tests.zip, holding a folder of that name with the
#   tests' launcher (lumipane-tests.exe, of the i686 build, which runs on
#   32-bit and 64-bit Windows), each build's suites beside the programs
#   they test (the panel, and its two test builds that answer for the
#   system where a test needs an answer made to order), the files the
#   suites read (VERSION, the recorded atlases), README.txt and LICENSE.txt.
# Packs what the builds left (`make dist` builds first).
#   scripts/dist.sh [FOLDER [--unpacked]]
# FOLDER: where the zips go, build/dist by default; with --unpacked, the two
# folders themselves go there instead, as a user unpacks them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
version=$(head -n 1 VERSION)
name=lumipane-$version
out=$(realpath -m "${1:-build/dist}")
unpacked=${2:-}
stage=$(mktemp -d)
on_exit "rm -rf $stage"  # mktemp names have no blanks

copy_built() {  # folder arch program...
  local folder=$1 arch=$2 program
  shift 2
  mkdir -p "$folder/$arch"
  for program; do
    [ -f "build/$arch/$program" ] || { echo "dist: build/$arch/$program is missing: build first (make dist)"; exit 1; }
    cp "build/$arch/$program" "$folder/$arch/"
  done
}

# Line ends as Notepad on any Windows reads them.
text_file() {  # from to
  sed "s/@VERSION@/$version/; s/\$/\r/" "$1" >"$2"
}

pack() {  # folder name
  mkdir -p "$out"
  if [ "$unpacked" = --unpacked ]; then
    rm -rf "${out:?}/$2"
    cp -r "$1/$2" "$out/"
    echo "dist: $out/$2"
    return
  fi
  rm -f "$out/$2.zip"
  (cd "$1" && zip -q -r -X "$out/$2.zip" "$2")
  echo "dist: $out/$2.zip"
}

for arch in i686 x86_64; do
  copy_built "$stage/$name" $arch lumipane.exe lumipane-atlas.exe
done
text_file docs/windows-readme.txt "$stage/$name/README.txt"
text_file LICENSE "$stage/$name/LICENSE.txt"
pack "$stage" "$name"

tests=$name-tests
for arch in i686 x86_64; do
  copy_built "$stage/$tests" $arch lumipane.exe lumipane-atlas.exe e2e_tests.exe in_process_tests.exe \
    lumipane-refusing.exe lumipane-dwm-stand-in.exe
done
[ -f build/i686/lumipane-tests.exe ] || { echo "dist: build/i686/lumipane-tests.exe is missing: build first (make dist)"; exit 1; }
cp build/i686/lumipane-tests.exe "$stage/$tests/"
mkdir -p "$stage/$tests/docs/atlas"
cp VERSION "$stage/$tests/"
cp docs/atlas/wine*.tsv "$stage/$tests/docs/atlas/"
text_file docs/windows-tests-readme.txt "$stage/$tests/README.txt"
text_file LICENSE "$stage/$tests/LICENSE.txt"
pack "$stage" "$tests"

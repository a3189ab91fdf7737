#!/usr/bin/env bash
# Checks the downloads that scripts/dist.sh packs, from the builds already
# made: their names carry the version in VERSION; the panel's holds exactly
# both programs of each build, byte for byte as built and each carrying
# that version in its version resource, a README.txt naming the version,
# and the licence; the tests' holds exactly the launcher (of the i686
# build), each build's suites and programs, all byte for byte as built,
# VERSION, the recorded atlases, a README.txt naming the version, and the
# licence.
# (The Version suite reads the resources back under Wine as Explorer does.)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
version=$(head -n 1 VERSION)
out=$(mktemp -d)
on_exit "rm -rf $out"  # mktemp names have no blanks
scripts/dist.sh "$out" >/dev/null
zip=$out/lumipane-$version.zip
[ -f "$zip" ] || { echo "check-dist: no $zip; made: $(ls "$out")"; exit 1; }

expected=$(for file in README.txt LICENSE.txt {i686,x86_64}/{lumipane,lumipane-atlas}.exe; do
  echo "lumipane-$version/$file"
done | sort)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
[ "$listed" = "$expected" ] || { echo "check-dist: the zip holds"; echo "$listed"; echo "expected"; echo "$expected"; exit 1; }
for arch in i686 x86_64; do
  for program in lumipane.exe lumipane-atlas.exe; do
    unzip -p "$zip" "lumipane-$version/$arch/$program" | cmp -s - "build/$arch/$program" ||
      { echo "check-dist: $arch/$program differs from build/$arch/$program"; exit 1; }
    # The version resource's strings are UTF-16: each name, then its value.
    x86_64-w64-mingw32-strings -el "build/$arch/$program" | grep -A1 -x FileVersion | tail -n 1 |
      grep -qx "$version" || { echo "check-dist: $arch/$program does not carry version $version"; exit 1; }
  done
done
unzip -p "$zip" "lumipane-$version/README.txt" | head -n 1 | grep -q "^LUMIPANE $version"$'\r'"\$" ||
  { echo "check-dist: README.txt does not start with \"LUMIPANE $version\""; exit 1; }
unzip -p "$zip" "lumipane-$version/LICENSE.txt" | tr -d '\r' | cmp -s - LICENSE ||
  { echo "check-dist: LICENSE.txt is not the project's LICENSE"; exit 1; }

tests_zip=$out/lumipane-$version-tests.zip
top=lumipane-$version-tests
[ -f "$tests_zip" ] || { echo "check-dist: no $tests_zip; made: $(ls "$out")"; exit 1; }
built=(lumipane-tests.exe:build/i686/lumipane-tests.exe)
for arch in i686 x86_64; do
  for program in lumipane.exe lumipane-atlas.exe e2e_tests.exe in_process_tests.exe lumipane-refusing.exe \
                 lumipane-dwm-stand-in.exe; do
    built+=("$arch/$program:build/$arch/$program")
  done
done
copied=(VERSION:VERSION docs/atlas/wine8.tsv:docs/atlas/wine8.tsv docs/atlas/wine10.tsv:docs/atlas/wine10.tsv)
expected=$(for pair in "${built[@]}" "${copied[@]}" README.txt: LICENSE.txt:; do echo "$top/${pair%%:*}"; done | sort)
listed=$(unzip -Z1 "$tests_zip" | grep -v '/$' | sort)
[ "$listed" = "$expected" ] || { echo "check-dist: the tests' zip holds"; echo "$listed"; echo "expected"; echo "$expected"; exit 1; }
for pair in "${built[@]}" "${copied[@]}"; do
  unzip -p "$tests_zip" "$top/${pair%%:*}" | cmp -s - "${pair#*:}" ||
    { echo "check-dist: the tests' ${pair%%:*} differs from ${pair#*:}"; exit 1; }
done
unzip -p "$tests_zip" "$top/README.txt" | head -n 1 | grep -q "^LUMIPANE $version tests"$'\r'"\$" ||
  { echo "check-dist: the tests' README.txt does not start with \"LUMIPANE $version tests\""; exit 1; }
unzip -p "$tests_zip" "$top/LICENSE.txt" | tr -d '\r' | cmp -s - LICENSE ||
  { echo "check-dist: the tests' LICENSE.txt is not the project's LICENSE"; exit 1; }
echo "check-dist: lumipane-$version.zip holds both builds' programs, README.txt and LICENSE.txt;" \
  "lumipane-$version-tests.zip the launcher, both builds' suites and programs, their files, README.txt and LICENSE.txt"

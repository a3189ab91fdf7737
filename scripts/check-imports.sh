#!/usr/bin/env bash
# Checks that an executable can start on the oldest Windows it is made for:
# its subsystem version no newer than that Windows', and every function it
# imports on the lists of functions that Windows has.
#   scripts/check-imports.sh EXE WINDOWS SUBSYSTEM LIST...
#   scripts/check-imports.sh lumipane.exe XP 5.1 tests/xp-imports.txt
set -euo pipefail
export LC_ALL=C  # one order for sort and comm
exe=$1 windows=$2 subsystem=$3
shift 3
dump=$(x86_64-w64-mingw32-objdump -p "$exe")
fail=0
major=$(awk '/MajorSubsystemVersion/{print $2}' <<<"$dump")
minor=$(awk '/MinorSubsystemVersion/{print $2}' <<<"$dump")
if ((major > ${subsystem%.*} || (major == ${subsystem%.*} && minor > ${subsystem#*.}))); then
  echo "subsystem version $major.$minor is newer than $windows ($subsystem)"; fail=1
fi
imports=$(awk '/DLL Name/{dll=toupper($3)} /^\t[ 0-9a-f]+\t +[0-9]+ +[A-Za-z_]/{print dll, $NF}' <<<"$dump" | sort -u)
missing=$(comm -23 <(echo "$imports") <(cat "$@" | grep -v '^#' | sort -u))
if [ -n "$missing" ]; then echo "imports not on the $windows list:"; echo "$missing"; fail=1; fi
echo "$(basename "$exe"): $(wc -l <<<"$imports") imports, subsystem $major.$minor"
exit $fail

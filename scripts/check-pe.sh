#!/usr/bin/env bash
# Checks a built lumipane.exe: its file format (pei-i386 or pei-x86-64),
# the GUI subsystem, and that every DLL it imports is one of Windows' own.
set -euo pipefail
exe=$1 format=$2
dump=$(x86_64-w64-mingw32-objdump -p "$exe")
allowed='^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|msvcrt)\.dll$'
fail=0
grep -q "file format $format" <<<"$dump" || { echo "not $format"; fail=1; }
grep -Eq 'Subsystem[[:space:]]+00000002' <<<"$dump" || { echo "not a GUI executable"; fail=1; }
echo "$exe ($format, $(stat -c %s "$exe") bytes) imports:"
while read -r dll; do
  if grep -Eiq "$allowed" <<<"$dll"; then echo "  $dll"; else echo "  $dll  <- not a system DLL"; fail=1; fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
exit $fail

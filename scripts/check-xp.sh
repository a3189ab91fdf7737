#!/usr/bin/env bash
# Checks that the i686 executable runs on Windows XP: subsystem version 5.1
# or lower, and every imported function on the XP list in tests/.
set -euo pipefail
exe=$1 list=$2
dump=$(x86_64-w64-mingw32-objdump -p "$exe")
fail=0
major=$(awk '/MajorSubsystemVersion/{print $2}' <<<"$dump")
minor=$(awk '/MinorSubsystemVersion/{print $2}' <<<"$dump")
if ((major > 5 || (major == 5 && minor > 1))); then
  echo "subsystem version $major.$minor is newer than XP (5.1)"; fail=1
fi
imports=$(awk '/DLL Name/{dll=toupper($3)} /^\t[ 0-9a-f]+\t +[0-9]+ +[A-Za-z_]/{print dll, $NF}' <<<"$dump" | sort)
if grep -q ' PrintWindow$' <<<"$imports"; then echo "PrintWindow is imported"; fail=1; fi
missing=$(comm -23 <(echo "$imports") <(grep -v '^#' "$list" | sort))
if [ -n "$missing" ]; then echo "imports not on the XP list:"; echo "$missing"; fail=1; fi
echo "$(wc -l <<<"$imports") imports, subsystem $major.$minor"
exit $fail

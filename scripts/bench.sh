#!/usr/bin/env bash
# Prints the benchmark's table: probe tick against the bare calls at 0-4,000
# extra windows, start-up time, CPU per minute, and the executables' sizes.
# Figures, not pass or fail. CPU_SECONDS (default 10) is the length of each
# CPU measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
take_run_lock bench
cmake --build build/x86_64 --target panel_bench >/dev/null
prepare_and_start_wine_session
scripts/run-test-program.sh build/x86_64/panel_bench.exe build/x86_64/lumipane.exe "${CPU_SECONDS:-10}"
echo
for arch in i686 x86_64; do
  printf 'size of build/%s/lumipane.exe: %s bytes\n' "$arch" "$(stat -c %s build/$arch/lumipane.exe)"
done

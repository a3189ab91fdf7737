#!/usr/bin/env bash
# Regenerates docs/screenshot.png: the test suite's screenshot scene (the
# panel inspecting a test window) on a private display, photographed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
take_run_lock screenshot
prepare_and_start_wine_session
log=$(mktemp -p "$LUMIPANE_SESSION_TMP")
LUMIPANE_SCREENSHOT=1 "$wine" build/x86_64/e2e_tests.exe \
  --gtest_filter=Screenshot.* >"$log" 2>&1 </dev/null &
scene=$!
for _ in $(seq 300); do grep -q "SCENE READY" "$log" && break; sleep 0.1; done
grep -q "SCENE READY" "$log" || { cat "$log"; echo "the scene did not come up"; exit 1; }
sleep 1
mkdir -p docs
import -display "$DISPLAY" -window root -crop 1160x420+20+0 +repage docs/screenshot.png
wait "$scene"
rm -f "$log"
echo "saved docs/screenshot.png"

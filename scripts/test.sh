#!/usr/bin/env bash
# Builds and runs every test: a normal build, then one under AddressSanitizer and UBSan.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/deps.sh"

# Tests never touch the real display, sound device or the player's data folder.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

JOBS="$(nproc)"
run_suite() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 600
}

# The player's own build first: if scripts/play.sh would fail to build or to start, so does this.
"$ROOT/scripts/build-game.sh"
"$ROOT/scripts/start-check.sh" "$ROOT/build-release/zolbrant"

run_suite "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLBRANT_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZOLBRANT_SANITIZE=ON -DZOLBRANT_BENCH=OFF \
    -DZOLBRANT_WERROR=ON
echo "All tests passed."

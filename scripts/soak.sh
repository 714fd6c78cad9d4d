#!/usr/bin/env bash
# The long run of the input soaks: random keys over many paid games per seed. The game cycle's
# soak defaults to 20,000 games for each of 10 seeds; the whole program's (on SDL's dummy
# driver) to 500 games for each of 2 seeds.
# Usage: scripts/soak.sh [games] [seeds] [program games] [program seeds]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" --target zolbrant_tests zolbrant_gui_tests >/dev/null
ZOLBRANT_SOAK_GAMES="${1:-20000}" ZOLBRANT_SOAK_SEEDS="${2:-10}" \
  "$BUILD/tests/zolbrant_tests" --gtest_filter='InputSoak.*'
XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
XDG_DATA_HOME="$XDG_DATA_HOME" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  SDL_RENDER_DRIVER=software ZOLBRANT_GUI_SOAK_GAMES="${3:-500}" \
  ZOLBRANT_GUI_SOAK_SEEDS="${4:-2}" "$BUILD/tests/zolbrant_gui_tests" \
  --gtest_filter='InputSoakTest.*'

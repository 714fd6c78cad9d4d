#!/usr/bin/env bash
# The long run of the input soak: random keys over many paid games per seed (defaults: 20,000
# games for each of 10 seeds). Usage: scripts/soak.sh [games] [seeds]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" --target zolbrant_tests >/dev/null
ZOLBRANT_SOAK_GAMES="${1:-20000}" ZOLBRANT_SOAK_SEEDS="${2:-10}" \
  "$BUILD/tests/zolbrant_tests" --gtest_filter='InputSoak.*'

#!/usr/bin/env bash
# Writes the expected files of the golden replays (tests/replays/NAME/) again from the current
# code, for a change of behaviour that is meant; then shows what changed, for the review.
#   scripts/update-replays.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
cmake --build "$BUILD" --target zolbrant_golden_replays
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  ZOLBRANT_UPDATE_REPLAYS=1 "$BUILD/tests/zolbrant_golden_replays"
git -C "$ROOT" status --short -- tests/replays
git -C "$ROOT" diff --stat -- tests/replays

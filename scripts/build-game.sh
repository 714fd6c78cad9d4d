#!/usr/bin/env bash
# Builds the game exactly as a player gets it: a Release build in build-release/ whose warnings
# do not stop the build. scripts/play.sh starts what this builds; scripts/test.sh builds and
# starts it too, so a player's build that breaks fails the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-release"

# Configuring again only when the tree is new keeps a second start quick; the build itself
# re-runs CMake when a CMake file changed.
if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLBRANT_WERROR=OFF
fi
cmake --build "$BUILD" --target zolbrant

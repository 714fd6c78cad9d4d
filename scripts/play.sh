#!/usr/bin/env bash
# Builds Zolbrant and starts it in the player's own game folder. Extra arguments go to the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/deps.sh"

cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$ROOT/build" --target zolbrant

# The player's game folder starts as a copy of the shipped one; files already there are kept.
GAME_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/zolbrant/game"
mkdir -p "$GAME_DIR"
cp -rn "$ROOT/game/." "$GAME_DIR/"

cd "$GAME_DIR"
exec "$ROOT/build/src/platform/sdl/zolbrant" "$@"

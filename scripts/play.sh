#!/usr/bin/env bash
# Builds Zolbrant and starts it in the player's own game folder. Extra arguments go to the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LOG="$ROOT/build-release/build.log"

echo "Zolbrant: checking the packages the game needs..."
"$ROOT/scripts/deps.sh"

mkdir -p "$ROOT/build-release"
echo "Zolbrant: building the game (a few minutes the first time)..."
if ! "$ROOT/scripts/build-game.sh" >"$LOG" 2>&1; then
  tail -n 20 "$LOG" >&2
  echo "Zolbrant: the build failed; the whole log is in $LOG" >&2
  exit 1
fi

# The player's game folder starts as a copy of the shipped one; files already there are kept.
GAME_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/zolbrant/game"
mkdir -p "$GAME_DIR"
cp -rn "$ROOT/game/." "$GAME_DIR/"

echo "Zolbrant: starting the game in $GAME_DIR"
cd "$GAME_DIR"
exec "$ROOT/build-release/zolbrant" "$@"

#!/usr/bin/env bash
# Starts the given game program once, as a new player would, in a throw-away game folder on
# SDL's dummy video driver: it must show its first screen and close cleanly (exit status 0).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="$(realpath "$1")"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/game" "$WORK/data"
cp -r "$ROOT/game/." "$WORK/game/"

status=0
(cd "$WORK/game" && XDG_DATA_HOME="$WORK/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  SDL_RENDER_DRIVER=software timeout 120 "$PROGRAM" --quit-after-first-frame) || status=$?
if ((status != 0)); then
  echo "Start-up check failed: $PROGRAM exited with status $status" >&2
  exit 1
fi
echo "Start-up check passed: $PROGRAM showed its first screen and closed."

# Without a display the game must say so and fail, not play in a window nobody sees.
status=0
(cd "$WORK/game" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$WORK/data" \
  SDL_AUDIODRIVER=dummy timeout 120 "$PROGRAM" >"$WORK/no-display.log" 2>&1) || status=$?
if ((status != 1)) || ! grep -q "no display" "$WORK/no-display.log"; then
  echo "Start-up check failed: without a display $PROGRAM exited with status $status:" >&2
  cat "$WORK/no-display.log" >&2
  exit 1
fi
echo "Start-up check passed: without a display the game says so and exits with status 1."

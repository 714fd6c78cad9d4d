#!/usr/bin/env bash
# Builds the ranking server if needed and runs it on this machine.
#   scripts/rankings.sh --port N [--db FILE] [--config FILE]   serve on 127.0.0.1:N until Ctrl+C
#   scripts/rankings.sh --new-season TEXT [--db FILE]          start the next score season
# The database (default: rankings.db in the current folder) is created on first use. The game's
# ranking.cfg works as --config, so both sides share their secrets.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-release"

if [[ $# -eq 0 ]]; then
  sed -n '2,6p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLBRANT_WERROR=OFF >&2
fi
cmake --build "$BUILD" --target zolbrant-rankings >&2
# exec: Ctrl+C and SIGTERM reach the server itself, which stops cleanly.
exec "$BUILD/tools/zolbrant-rankings" "$@"

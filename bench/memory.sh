#!/bin/sh
# Resident memory of the game with every screen visited, against the limit of 80 MB.
#
#   bench/memory.sh [build folder] [--xvfb] [--spins N] [--maps]
#
# Runs build/bench/zolbrant_memory_tour (built with the benchmarks) on SDL's dummy video and
# audio drivers and the software renderer, in a copy of the shipped game folder, and prints the
# peak (VmHWM) and final (VmRSS) resident memory of the running game with every screen visited.
# Exits 1 when either is over the limit. ZOLBRANT_MEMORY_LIMIT_MB changes the limit.
# With --xvfb the tour runs on a private Xvfb display with the renderer the game picks there
# (its software one on a machine without a graphics device; SDL_RENDER_DRIVER, when set,
# still decides).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
tour=$build/bench/zolbrant_memory_tour
if [ ! -x "$tour" ]; then
  echo "no $tour: build the target zolbrant_memory_tour first" >&2
  exit 2
fi
limit=${ZOLBRANT_MEMORY_LIMIT_MB:-80}
if [ "${1:-}" = "--xvfb" ]; then
  shift
  out=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' "$tour" "$root/game" "$@")
else
  out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$tour" "$root/game" "$@")
fi
echo "$out"
peak=$(echo "$out" | awk '$1 == "VmHWM" { print $2 }')
final=$(echo "$out" | awk '$1 == "VmRSS" { print $2 }')
if [ -z "$peak" ] || [ -z "$final" ]; then
  echo "the tour did not finish" >&2
  exit 2
fi
if awk -v p="$peak" -v f="$final" -v l="$limit" 'BEGIN { exit !(p <= l && f <= l) }'; then
  echo "OK: peak $peak MB and final $final MB are within $limit MB"
else
  echo "OVER: peak $peak MB, final $final MB, limit $limit MB"
  exit 1
fi

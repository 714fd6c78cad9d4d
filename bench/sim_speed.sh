#!/usr/bin/env bash
# How fast zolbrant-sim plays: games per second on one thread and on two, the ratio of the two,
# and (when valgrind is installed) the instructions per game.
#
#   bench/sim_speed.sh [--build-dir DIR | --sim PATH] [--games N] [--seed S] [--runs R]
#                      [--no-callgrind]
#
# Builds the simulator in DIR (default build-sim-speed, RelWithDebInfo) when it is missing;
# --sim measures a simulator built elsewhere (another revision, say) instead.
# Each figure is the median of R runs (default 5) of N games (default 1,000,000) from seed S
# (default 1). Games per second come from the process's own CPU time on one thread (so a busy
# machine slows the figure less) and from the wall clock on two. Instructions per game are
# callgrind's count for 20,000 games less its count for 1 game, over 19,999.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=build-sim-speed
games=1000000
seed=1
runs=5
callgrind=1
sim=
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build-dir) build_dir=$2; shift 2 ;;
    --sim) sim=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --no-callgrind) callgrind=0; shift ;;
    -h | --help) sed -n '2,13p' "$0"; exit 0 ;;
    *) echo "sim_speed.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ "$build_dir" = /* ]] || build_dir="$here/$build_dir"

if [[ -z "$sim" ]]; then
  sim="$build_dir/tools/zolbrant-sim"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [[ ! -x "$sim" ]]; then
  echo "building zolbrant-sim in $build_dir" >&2
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOLBRANT_GUI=OFF -DZOLBRANT_BENCH=OFF >/dev/null
  cmake --build "$build_dir" --target zolbrant-sim >/dev/null
fi

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Games per second of one run: CPU seconds on one thread, wall seconds on more.
games_per_second() {
  local threads=$1 out
  out=$( { /usr/bin/time -f '%U %S %e' "$sim" --games "$games" --seed "$seed" \
             --threads "$threads" >/dev/null; } 2>&1 | tail -1)
  awk -v g="$games" -v t="$threads" '{s = (t == 1) ? $1 + $2 : $3; printf "%.0f\n", g / s}' \
    <<<"$out"
}

declare -A rate
for threads in 1 2; do
  for ((r = 0; r < runs; ++r)); do games_per_second "$threads"; done >"$scratch/$threads"
  rate[$threads]=$(median <"$scratch/$threads")
done

echo "games per second, 1 thread   ${rate[1]}  (CPU time, median of $runs runs of $games games)"
echo "games per second, 2 threads  ${rate[2]}  (wall clock, median of $runs runs)"
awk -v a="${rate[1]}" -v b="${rate[2]}" 'BEGIN {printf "2 threads / 1 thread         %.2f\n", b / a}'

if [[ $callgrind -eq 1 ]] && command -v valgrind >/dev/null; then
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" --games "$1" --seed "$seed" \
      --threads 1 2>&1 >/dev/null | awk '/Collected/ {print $4}'
  }
  one=$(count 1)
  many=$(count 20000)
  awk -v a="$one" -v b="$many" 'BEGIN {printf "instructions per game        %.0f  (callgrind)\n", (b - a) / 19999}'
fi

#!/usr/bin/env bash
# What saving costs: syncs and renames per paid game and per free game, counted with strace over
# headless games that save as the game does (profile file and SQLite store).
#   scripts/save-cost.sh [build dir] [paid games]
# Needs strace and the zolbrant-saved-play tool (cmake --build <build dir> --target
# zolbrant-saved-play).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
games=${2:-300}
tool=$build/tools/zolbrant-saved-play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the tool on a fresh profile; prints "<syncs> <renames> <paid games> <free games>".
measure() {
  rm -rf "$work/game" "$work"/store.sqlite3*
  mkdir "$work/game"
  cp game/465E42A5-F183-83F5-FC6E-7BF1F4BE7355-gres.txt "$work/game/"
  strace -f -c -o "$work/trace" -e trace=fsync,fdatasync,rename,renameat,renameat2 \
    "$tool" "$work/game" "$work/store.sqlite3" "$1" "$2" >/dev/null 2>"$work/played"
  local paid free
  paid=$(sed -n 's/^paid games \([0-9]*\).*/\1/p' "$work/played")
  free=$(sed -n 's/.*free games \([0-9]*\)$/\1/p' "$work/played")
  awk -v paid="$paid" -v free="$free" '
    $NF ~ /^(fsync|fdatasync)$/ { syncs += $4 }
    $NF ~ /^rename/ { renames += $4 }
    END { printf "%d %d %d %d\n", syncs, renames, paid, free }' "$work/trace"
}

# Two runs, features as they come and a feature on every paid game, give the cost of a paid
# game and of a free game apart.
read -r s1 r1 p1 f1 < <(measure "$games" 0)
read -r s2 r2 p2 f2 < <(measure "$((games / 10))" 1)
echo "run 1: $p1 paid games, $f1 free games: $s1 syncs, $r1 renames"
echo "run 2: $p2 paid games, $f2 free games: $s2 syncs, $r2 renames"
awk -v s1="$s1" -v r1="$r1" -v p1="$p1" -v f1="$f1" -v s2="$s2" -v r2="$r2" -v p2="$p2" -v f2="$f2" '
  function per_paid(a, b) { return (a * f2 - b * f1) / (p1 * f2 - p2 * f1) }
  function per_free(a, b) { return (p1 * b - p2 * a) / (p1 * f2 - p2 * f1) }
  BEGIN {
    printf "per paid game: %.2f syncs, %.2f renames\n", per_paid(s1, s2), per_paid(r1, r2)
    printf "per free game: %.2f syncs, %.2f renames\n", per_free(s1, s2), per_free(r1, r2)
  }'

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 60 s).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
cmake -S "$ROOT" -B "$ROOT/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZOLBRANT_FUZZ=ON -DZOLBRANT_GUI=OFF \
  -DZOLBRANT_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$ROOT/build-fuzz" -j "$(nproc)"
for f in "$ROOT"/build-fuzz/fuzz/*_fuzz; do
  corpus="$ROOT/fuzz/corpus-$(basename "$f")"
  mkdir -p "$corpus"
  echo "== $(basename "$f") for ${SECONDS_EACH}s"
  "$f" -max_total_time="$SECONDS_EACH" -print_final_stats=1 "$corpus"
done

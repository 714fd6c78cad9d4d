#!/usr/bin/env bash
# Builds the sound generator into the folder given (default: a temporary folder) and prints
# the path of the program. It is a tool for regenerating assets, not part of the game build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$(mktemp -d)}"
mkdir -p "$out"
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror -o "$out/soundgen" "$here"/*.cpp
echo "$out/soundgen"

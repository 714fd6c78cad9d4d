#!/usr/bin/env bash
# Kills headless games that save as the game does at random moments, a few hundred times, and
# checks after each kill that the profile loads sound with every completed game and its win.
#   scripts/kill-loop.sh [build dir] [kills]
# Needs the system tests and the zolbrant-saved-play tool built in the build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ZOLBRANT_KILL_ROUNDS=${2:-300} "$build/tests/zolbrant_system_tests" \
  --gtest_filter='KillTest.*'

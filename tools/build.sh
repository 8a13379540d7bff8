#!/usr/bin/env bash
# Configures and builds one flavour of the game into build/ (or build-sanitize/).
#   tools/build.sh            the game, its tests and benchmarks
#   tools/build.sh --sanitize the same with address and undefined-behaviour checks
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DICECREAM_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags=(-DICECREAM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DICECREAM_BENCH=OFF)
fi

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$dir"

#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build), printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DICECREAM_BENCH=ON -DICECREAM_TESTS=OFF >/dev/null
ninja -C build-bench
for b in build-bench/bench/*_bench build-bench/bench/engine_bench; do
  [ -x "$b" ] || continue
  "$b" "$@"
done

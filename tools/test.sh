#!/usr/bin/env bash
# Sets up what is missing, builds the game and runs every test.
#   tools/test.sh             the normal build
#   tools/test.sh --sanitize  with address and undefined-behaviour checks
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
tools/build.sh "$@"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks on) into
# build-fuzz/ and runs each for a while, starting from the shipped scenes and walkthroughs.
#   tools/fuzz_targets.sh [--seconds 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=30
[ "${1:-}" = "--seconds" ] && seconds=$2
dir=build-fuzz
[ -f "$dir/build.ninja" ] || CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DICECREAM_SANITIZE=ON -DICECREAM_FUZZ=ON -DICECREAM_TESTS=OFF ${CMAKE_EXTRA:-} >/dev/null
ninja -C "$dir" ${JOBS:+-j $JOBS} scene_reader_fuzz drive_fuzz
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/corpus/scenes" "$dir/corpus/drive" "$dir/findings"
cp scenes/*.json "$dir/corpus/scenes/"
i=0
for w in scenes/walkthroughs/*.jsonl; do
  while IFS= read -r line; do
    case "$line" in '{"cmd"'*) i=$((i + 1)); printf '%s\n' "$line" > "$dir/corpus/drive/w$i" ;; esac
  done < "$w"
done
for target in scene_reader_fuzz drive_fuzz; do
  [ "$target" = scene_reader_fuzz ] && corpus=$dir/corpus/scenes || corpus=$dir/corpus/drive
  echo "== $target for $seconds s"
  "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=200000 \
    -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 "$corpus" 2>"$dir/$target.log" ||
    { tail -60 "$dir/$target.log"; echo "$target found a fault; the input is in $dir/findings/"; exit 1; }
  grep -E '^Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$dir/$target.log"
done

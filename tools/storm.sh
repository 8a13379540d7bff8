#!/usr/bin/env bash
# A seeded touch storm over the whole game, watched from outside: the game reports its events,
# scenes and frame times and replays the walkthroughs; this script adds what the game cannot
# say itself, a crash, a hang or a sanitizer report.
#   tools/storm.sh [--program build/app/icecream] [--touches 100000] [--seed 1] [--timeout 600]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/app/icecream"; touches=100000; seed=1; timeout=600
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2; shift 2 ;;
    --touches) touches=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --timeout) timeout=$2; shift 2 ;;
    *) echo "storm.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
timeout --signal=KILL "$timeout" "$program" --storm "$touches" --seed "$seed" --data-dir "$data/data" \
  >"$data/out" 2>"$data/err"
status=$?
grep '^storm:' "$data/out"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$data/err"; then
  echo "storm: SANITIZER REPORT"; grep -A30 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$data/err" | head -60
  exit 1
fi
case $status in
  0) echo "storm: no crash, no hang" ;;
  137) echo "storm: HANG: no end within $timeout s"; exit 1 ;;
  1) echo "storm: play could not be finished afterwards"; tail -20 "$data/out"; exit 1 ;;
  *) echo "storm: CRASH (exit $status)"; tail -30 "$data/err"; exit 1 ;;
esac

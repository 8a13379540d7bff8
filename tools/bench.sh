#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build), then prints the frame-cost table: the
# median of several repetitions of each measure, since shared machines are noisy.
#   tools/bench.sh              every benchmark, then the table
#   tools/bench.sh --table      only the table's measures
#   REPS=9 tools/bench.sh       more repetitions
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DICECREAM_BENCH=ON -DICECREAM_TESTS=OFF >/dev/null
ninja -C build-bench -j "${JOBS:-$(nproc)}"
reps=${REPS:-5}

if [ "${1:-}" != "--table" ]; then
  for b in build-bench/bench/*_bench; do "$b" "$@"; done
fi

# One measure: program, benchmark name; prints its median wall time in the benchmark's unit.
median() {
  local program=$1 name=$2
  "build-bench/bench/$program" --benchmark_filter="^${name}\$" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_format=console --benchmark_color=false 2>/dev/null |
    awk -v n="${name}_median" '$1 == n { print $2, $3 }'
}

row() { printf '| %-58s | %14s | %s |\n' "$1" "$2" "$3"; }
echo
row "measure (median of $reps)" "now" "benchmark"
row "----------------------------------------------------------" "--------------" "---------"
row "Bench2000 per frame, headless" "$(median game_bench BM_Bench2000Frame)" "game_bench BM_Bench2000Frame"
row "Bench2000 at 32,000 objects, per frame" "$(median game_bench BM_WorkloadFrame/32000)" "game_bench BM_WorkloadFrame/32000"
row "8,000 objects with a tenth of them triggers, per frame" "$(median engine_bench BM_WorldStepTriggers/8000)" "engine_bench BM_WorldStepTriggers/8000"
row "500 sprites, 100 rotated, software renderer 1280x720" "$(median render_bench BM_Frame500Sprites100Spinning)" "render_bench BM_Frame500Sprites100Spinning"
row "start to first frame (software renderer)" "$(median game_bench BM_StartToFirstFrame)" "game_bench BM_StartToFirstFrame"
row "factory scene load and validate" "$(median game_bench BM_FactorySceneLoad)" "game_bench BM_FactorySceneLoad"
row "  parsing its JSON alone" "$(median game_bench BM_FactorySceneParseOnly)" "game_bench BM_FactorySceneParseOnly"

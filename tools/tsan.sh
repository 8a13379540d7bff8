#!/usr/bin/env bash
# The ads tests and the ad manager's tests under the thread sanitizer, in build-tsan/: the
# simulated network answers on its own thread, and this is where a data race would show.
set -euo pipefail
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cd "$root"
[ -f build-tsan/build.ninja ] || cmake -S . -B build-tsan -G Ninja -DICECREAM_TSAN=ON -DICECREAM_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CCACHE_DIR:+-DCMAKE_CXX_COMPILER_LAUNCHER=ccache} >/dev/null
ninja -C build-tsan -j "${JOBS:-4}" ads_tests ad_manager_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build-tsan/tests/ads/ads_tests --gtest_repeat="${REPEAT:-3}"
build-tsan/tests/ad_manager_tests --gtest_repeat="${REPEAT:-3}"
echo "thread sanitizer: no report"

#include "app/headless_runner.h"

#include <csignal>
#include <cmath>

#include <unistd.h>

namespace app {
namespace {

volatile std::sig_atomic_t g_stop = 0;
// The first signal ends the run after the frame under way; a second one ends it at once, in case
// that frame never ends.
void OnSignal(int signal) {
  if (g_stop) _exit(128 + signal);
  g_stop = 1;
}

}  // namespace

int RunHeadless(GameRuntime& runtime, const Options& options) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int64_t limit = -1;
  if (options.frames) limit = *options.frames;
  if (options.seconds) {
    const auto by_time = static_cast<int64_t>(std::ceil(*options.seconds / GameRuntime::kFixedStep - 1e-6));
    limit = limit < 0 ? by_time : std::min(limit, by_time);
  }
  for (int64_t frame = 0; (limit < 0 || frame < limit) && !g_stop; ++frame) runtime.Frame(GameRuntime::kFixedStep);
  return 0;
}

}  // namespace app

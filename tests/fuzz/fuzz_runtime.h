// One game for a fuzz target's whole run: shipped catalog, scenes and behaviours, prefs in
// memory, the log kept quiet so that the fuzzer's own output stays readable.
#pragma once

#include "app/game_runtime.h"
#include "platform/engine/log.h"

namespace fuzzing {

inline app::GameRuntime& Runtime() {
  static app::GameRuntime* runtime = [] {
    engine::Log::SetEcho(false);
    app::RuntimeSetup setup;
    setup.in_memory = true;
    setup.seed = 1;
    return new app::GameRuntime(setup);  // lives until the process ends: the fuzzer never returns
  }();
  return *runtime;
}

}  // namespace fuzzing

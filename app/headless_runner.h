// Runs the game without a window: fixed steps as fast as the machine goes, until the frame
// or time limit, or until the process is asked to stop.
#pragma once

#include "app/game_runtime.h"
#include "app/options.h"

namespace app {

int RunHeadless(GameRuntime& runtime, const Options& options);  // the process exit code

}  // namespace app

// The game's program: read the command line, set up the game, run it, shut down.
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "platform/engine/log.h"

namespace {

constexpr const char* kStartScene = "Demo";  // where the game begins when no --scene is given

}  // namespace

int main(int argc, char** argv) {
  // Initialise: options first, so that a wrong command line costs nothing.
  const app::ParsedOptions parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }

  app::RuntimeSetup setup;
  setup.data_dir = options.data_dir;
  setup.seed = options.seed ? *options.seed : std::random_device{}();
  app::GameRuntime runtime(std::move(setup));

  const std::string scene = options.scene.empty() ? kStartScene : options.scene;
  if (const std::string error = runtime.Load(scene); !error.empty()) {
    std::cerr << "icecream: " << error << "\n";
    return 1;
  }

  // Update and draw until done, then shut down (the runtime cleans up after itself).
  return app::RunHeadless(runtime, options);
}

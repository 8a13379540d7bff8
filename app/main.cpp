// The game's program: read the command line, set up the game, run it, shut down.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/drive_runner.h"
#include "app/drive_session.h"
#include "app/game_runtime.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/walkthrough.h"
#include "platform/engine/log.h"

namespace {

constexpr const char* kStartScene = "Demo";  // where the game begins when no --scene is given

}  // namespace

int main(int argc, char** argv) {
  // Initialise: the command line first, so that a wrong one costs nothing.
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

  // Scripted play: answers on standard output, everything else on standard error.
  const bool scripted = options.drive || options.autoplay || !options.walkthrough.empty();
  if (scripted) {
    app::DriveSession session(runtime);
    runtime.FixedFrames(1);  // the first scene is live and its first frame ran
    if (options.drive) return app::RunDrive(session, std::cin, std::cout);
    if (options.autoplay) return app::RunAutoplay(session, runtime.scenes_dir() / "walkthroughs" / "autoplay.txt", std::cout);
    const app::WalkthroughResult r = app::RunWalkthrough(session, options.walkthrough, std::cout);
    std::cout << (r.passed ? "passed: " : "FAILED: ") << options.walkthrough.string() << " (" << r.commands
              << " steps)" << (r.passed ? "" : "\n  " + r.failure) << "\n";
    return r.passed ? 0 : 1;
  }

  // Update and draw until done; the runtime shuts everything down as it goes out of scope.
  return app::RunHeadless(runtime, options);
}

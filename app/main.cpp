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
#include "app/storm.h"
#include "app/walkthrough.h"
#include "platform/engine/log.h"
#include "platform/sdl/offscreen_view.h"
#include "platform/sdl/run_window.h"

namespace {

constexpr const char* kStartScene = "Splash";  // where the game begins when no --scene is given
constexpr int kShotWidth = 1280, kShotHeight = 720;

// Screenshots without a window: the frame drawn offscreen.
std::string Shoot(app::GameRuntime& runtime, engine::World& world, const std::string& file) {
  return sdl::RenderToPng(world, runtime.catalog(), kShotWidth, kShotHeight, file);
}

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
  const bool scripted = options.drive || options.autoplay || !options.walkthrough.empty() || options.storm;
  const bool windowed = options.drive ? options.window : !options.headless && !scripted;
  if (windowed) {
    std::string why;
    if (!sdl::DisplayAvailable(&why)) {
      std::cerr << "icecream: no display to open a window on (" << why << "); use --headless to run without one\n";
      return sdl::kExitNoDisplay;
    }
  }

  app::RuntimeSetup setup;
  setup.data_dir = options.data_dir;
  setup.seed = options.seed ? *options.seed : std::random_device{}();
  setup.window = windowed;
  setup.scripted = scripted;
  setup.sound = windowed;
  setup.mute = options.mute;
  setup.hold_ads = windowed;  // in the window a full-screen ad waits for the child to close it
  app::GameRuntime runtime(std::move(setup));
  if (!runtime.missing_folder().empty()) {
    std::cerr << "icecream: " << runtime.missing_folder() << "\n";
    return 1;
  }

  const std::string scene = options.scene.empty() ? kStartScene : options.scene;
  if (const std::string error = runtime.Load(scene); !error.empty()) {
    std::cerr << "icecream: " << error << "\n";
    return 1;
  }

  // Scripted play: answers on standard output, everything else on standard error.
  if (scripted) {
    app::DriveSession session(runtime, [&runtime](engine::World& w, const std::string& f) { return Shoot(runtime, w, f); });
    runtime.FixedFrames(1);  // the first scene is live and its first frame ran
    if (options.drive && windowed) return app::RunDriveInWindow(runtime, session, std::cin, std::cout);
    if (options.drive) return app::RunDrive(session, std::cin, std::cout);
    if (options.storm) {
      app::StormSettings storm;
      storm.touches = *options.storm;
      storm.seed = options.seed ? *options.seed : 1;
      storm.walkthroughs = runtime.scenes_dir() / "walkthroughs" / "autoplay.txt";
      return app::RunStorm(runtime, session, storm, std::cout);
    }
    if (options.autoplay) return app::RunAutoplay(session, runtime.scenes_dir() / "walkthroughs" / "autoplay.txt", std::cout);
    const app::WalkthroughResult r = app::RunWalkthrough(session, options.walkthrough, std::cout);
    std::cout << (r.passed ? "passed: " : "FAILED: ") << options.walkthrough.string() << " (" << r.commands
              << " steps)" << (r.passed ? "" : "\n  " + r.failure) << "\n";
    return r.passed ? 0 : 1;
  }

  // Update and draw until done; everything shuts down as the runtime goes out of scope.
  if (!windowed) {
    const int status = app::RunHeadless(runtime, options);
    if (!options.screenshot.empty())
      if (const std::string error = Shoot(runtime, runtime.world(), options.screenshot.string()); !error.empty()) {
        std::cerr << "icecream: screenshot: " << error << "\n";
        return 1;
      }
    return status;
  }
  sdl::WindowOptions window;
  if (options.frames) window.max_frames = *options.frames;
  if (options.seconds) window.max_seconds = *options.seconds;
  window.screenshot = options.screenshot.string();
  window.frame = [&runtime](float dt) { runtime.Frame(dt); };
  return sdl::RunWindow(runtime.world(), runtime.catalog(), window);
}

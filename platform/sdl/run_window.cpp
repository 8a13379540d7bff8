/*
 * Brings up SDL video and a window, then repeats events, one step of the game, draw and present
 * until the input ends, a limit is reached or a callback asks to stop. The caller keeps the world
 * and the catalog; the atlas, renderer and input live for this one call. The measured length of
 * one pass is the time step of the next. Trouble before the loop returns early with an exit code,
 * while a failed screenshot still goes through the normal shutdown and returns 1.
 */
#include "platform/sdl/run_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/sdl/input_pump.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sprite_atlas.h"

namespace sdl {
namespace {

constexpr float kLongestFrame = 1.0f / 20.0f;  // a stall must not fling things across the screen

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

int NoDisplay(const std::string& why) {
  std::fprintf(stderr, "icecream: no display to open the game's window on (%s); run with --headless to play without one\n",
               why.c_str());
  return kExitNoDisplay;
}

}  // namespace

bool DisplayAvailable(std::string* why) {
#if defined(__linux__) && !defined(__ANDROID__)
  // A desktop without X or Wayland has no screen, unless a video driver is chosen on purpose.
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") && !EnvSet("SDL_VIDEODRIVER")) {
    if (why) *why = "DISPLAY and WAYLAND_DISPLAY are not set";
    return false;
  }
#endif
  (void)why;
  return true;
}

int RunWindow(engine::World& world, const content::AssetCatalog& catalog, const WindowOptions& options) {
  // Start: video, the window, and what draws into it.
  std::string why;
  if (!DisplayAvailable(&why)) return NoDisplay(why);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay(std::string("SDL video did not start: ") + SDL_GetError());
  std::unique_ptr<Window> window = Window::Open(options.window, &why);
  if (!window) {
    engine::Log::Error("window: " + why);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 1;
  }
  int status = 0;
  {
    // The atlas's textures belong to the window's SDL renderer, so this inner block ends before
    // window.reset(), and video quits after both.
    SpriteAtlas atlas(window->renderer(), catalog);
    Renderer renderer(window->renderer(), atlas);
    InputPump input;
    world.SetViewport(window->mapping().ViewSize());
    auto frame = options.frame ? options.frame : [&world](float dt) {
      world.Step(dt);
      world.device().Poll();
    };

    // Loop: events, one frame of the game, draw, present (vsync paces it).
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    int64_t frames = 0;
    float dt = 1.0f / 60.0f;
    while (input.Poll(world, *window)) {
      frame(dt);
      renderer.Draw(world, window->mapping().view);
      if (options.drawn) options.drawn(window->renderer());
      SDL_RenderPresent(window->renderer());
      ++frames;

      const Uint64 now = SDL_GetPerformanceCounter();
      // A two second stall gives dt 0.05, while 16 ms passes unchanged. The elapsed time below is
      // not capped, so max_seconds counts real time.
      dt = std::min(kLongestFrame, static_cast<float>(now - last) / static_cast<float>(ticks_per_second));
      last = now;
      const double elapsed = static_cast<double>(now - start) / static_cast<double>(ticks_per_second);
      if (options.max_frames > 0 && frames >= options.max_frames) break;
      if (options.max_seconds > 0 && elapsed >= options.max_seconds) break;
      if (options.keep_running && !options.keep_running()) break;
    }

    // End: the last frame as a picture, when asked.
    if (!options.screenshot.empty()) {
      // SDL does not promise the back buffer's contents after a present, so the frame is drawn
      // again before its pixels are read.
      renderer.Draw(world, window->mapping().view);
      if (!SaveScreenshot(window->renderer(), options.screenshot, &why)) {
        engine::Log::Error("screenshot: " + why);
        status = 1;
      }
    }
  }
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return status;
}

}  // namespace sdl

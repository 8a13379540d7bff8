// The game in a window, for app/main.cpp:
//
//   content::AssetCatalog catalog;                   // catalog.Load(content::DefaultPaths())
//   sdl::MixerAudio audio(catalog);                  // sound, or silent timing without a device
//   sdl::SdlDevice device;
//   engine::World world({&catalog, &audio, &prefs, &analytics, &device, &random});
//   ... load the first scene ...
//   return sdl::RunWindow(world, catalog, options);
//
// Without a window, sdl::RenderToPng (offscreen_view.h) draws a world to a PNG file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/content/asset_catalog.h"
#include "platform/engine/world.h"
#include "platform/sdl/window.h"

namespace sdl {

inline constexpr int kExitNoDisplay = 3;  // RunWindow found no screen to open a window on

struct WindowOptions {
  WindowSettings window;           // title, size in screen points, fullscreen, vsync
  int64_t max_frames = 0;          // stop after this many frames; 0: until the window closes
  double max_seconds = 0;          // stop after this much real time; 0: until the window closes
  std::string screenshot;          // when set, the last frame is written here as PNG
  // One frame of the game with its real length (capped at 1/20 s). When empty:
  // world.Step(dt), then world.device().Poll().
  std::function<void(float dt)> frame;
  // Asked once a frame; the loop ends when it answers false. When empty: runs on.
  std::function<bool()> keep_running;
  // Called after each frame is drawn, before it is shown: what the window shows can be saved.
  std::function<void(SDL_Renderer*)> drawn;
};

// Opens the window and runs the loop (events, one frame, draw, present) until the player
// closes it or a limit is reached. Returns 0 when it ended normally, kExitNoDisplay when there
// is no display (with a message on stderr naming --headless), 1 when the window failed.
int RunWindow(engine::World& world, const content::AssetCatalog& catalog, const WindowOptions& options);

// Whether a window could open here; *why says what is missing when not.
bool DisplayAvailable(std::string* why);

}  // namespace sdl

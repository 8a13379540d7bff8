// The window loop on SDL's dummy video driver: it runs the game's frames, stops when told,
// and leaves a screenshot; without any display it says how to play headless instead.
#include "platform/sdl/run_window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/log.h"
#include "platform/sdl/pixels.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied because setenv may invalidate the pointer. nullopt records that the
    // variable was unset, which is not the same as set but empty.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Newest first, so that a variable set twice ends with the value it had before the first Set.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RunWindow, RunsFramesStopsAndSavesTheLastOne) {
  engine::Log::SetEcho(false);
  ScopedEnv env;
  env.Set("SDL_VIDEODRIVER", "dummy");
  content::AssetCatalog catalog;
  engine::World world(engine::Services{&catalog});
  world.Create("Camera").Add<engine::Camera>().background = {1, 0.5f, 0, 1};
  TempDir dir;
  WindowOptions options;
  options.window.width = 480;
  options.window.height = 270;
  options.max_frames = 3;
  options.screenshot = (dir.path() / "last.png").string();
  int frames = 0;
  float longest = 0;
  // The callback alone counts frames and steps the world, so the count shows how often RunWindow
  // called it. It captures locals by reference, which is fine as RunWindow returns before they go.
  options.frame = [&](float dt) {
    ++frames;
    longest = std::max(longest, dt);
    world.Step(dt);
  };
  EXPECT_EQ(RunWindow(world, catalog, options), 0);
  EXPECT_EQ(frames, 3);
  // However slow the machine, a frame may report at most 1/20 s; the 1e-6 allows for float
  // rounding.
  EXPECT_LE(longest, 1.0f / 20.0f + 1e-6f);
  // The test never sets the viewport, so this size has to come from RunWindow.
  EXPECT_EQ(world.viewport(), (engine::Vec2{480, 270}));

  SurfacePtr shot(IMG_Load(options.screenshot.c_str()));
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  SurfacePtr argb = ToArgb(shot.get());
  EXPECT_EQ(argb->w, 480);
  EXPECT_EQ(argb->h, 270);
  const uint32_t p = Row(argb.get(), 100)[100];
  // The mask drops alpha. Green 0.5 is 127.5 of 255, rounded up to 128, or 0x80.
  EXPECT_EQ(p & 0xFFFFFF, 0xFF8000u);  // the camera's background
  engine::Log::Reset();
}

TEST(RunWindow, WithoutADisplayItNamesHeadless) {
  ScopedEnv env;
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  // The test program sets this to "dummy" at startup unless it was already chosen, so clearing the
  // two display variables alone would leave a driver named.
  env.Set("SDL_VIDEODRIVER", nullptr);
  content::AssetCatalog catalog;
  engine::World world(engine::Services{&catalog});
  std::string why;
  EXPECT_FALSE(DisplayAvailable(&why));
  ::testing::internal::CaptureStderr();
  const int status = RunWindow(world, catalog, WindowOptions{});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kExitNoDisplay);
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  EXPECT_NE(said.find("DISPLAY"), std::string::npos) << said;
}

}  // namespace
}  // namespace sdl::testing

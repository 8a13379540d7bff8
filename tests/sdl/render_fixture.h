// A world drawn offscreen at 320 x 180 (18 pixels per world unit) with plain shapes of known
// colours, so tests can ask what colour lands at a world point.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/asset_catalog.h"
#include "platform/engine/world.h"
#include "platform/sdl/offscreen_view.h"

namespace sdl::testing {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBackground{0.2f, 0.6f, 0.2f, 1};  // a green no test sprite uses

content::SpriteEntry Square(engine::Color color, engine::Vec2 size = {2, 2});

// Channels within `tolerance` (0..255) of the expected colour.
::testing::AssertionResult ColorNear(SDL_Color got, engine::Color want, int tolerance = 6);

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  RenderTest();
  // An object at `at` drawing catalog sprite `sprite`.
  engine::GameObject& Sprite(const std::string& sprite, engine::Vec3 at, int order = 0);
  // Draws the world and reads the pixel at a world point.
  SDL_Color At(engine::Vec2 world_point);
  SDL_Color AtPixel(int x, int y);  // of the last draw
  void Draw() { view_->Draw(world); }
  OffscreenView& view() { return *view_; }

  content::AssetCatalog catalog;
  engine::World world;
  engine::GameObject* camera = nullptr;

 private:
  std::unique_ptr<OffscreenView> view_;
};

}  // namespace sdl::testing

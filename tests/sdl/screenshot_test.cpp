// Screenshots: a PNG that any image reader opens, showing the frame as drawn.
#include "platform/sdl/screenshot.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/sdl/pixels.h"
#include "tests/sdl/render_fixture.h"

namespace sdl::testing {
namespace {

// The process id keeps test runs going on at the same time from writing to one another's files.
std::filesystem::path TempPng(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("icecream_sdl_" + std::to_string(::getpid()) + "_" + name);
}

SDL_Color PixelOf(SDL_Surface* s, int x, int y) {
  // Reads the pixel as 32-bit ARGB, so the surface must have been through ToArgb: 0xFFFF0000 gives
  // red 255, green 0, blue 0, alpha 255.
  const uint32_t p = Row(s, y)[x];
  return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

TEST_F(RenderTest, OffscreenPngHoldsTheFrame) {
  Sprite("red", {0, 0, 0});
  const std::filesystem::path path = TempPng("frame.png");
  // RenderToPng gets the world and catalog and not the fixture's view, so no Draw is needed first.
  // An empty string means success.
  EXPECT_EQ(RenderToPng(world, catalog, kWidth, kHeight, path.string()), "");

  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SurfacePtr argb = ToArgb(loaded.get());
  EXPECT_EQ(argb->w, kWidth);
  EXPECT_EQ(argb->h, kHeight);
  EXPECT_TRUE(ColorNear(PixelOf(argb.get(), kWidth / 2, kHeight / 2), kRed));
  EXPECT_TRUE(ColorNear(PixelOf(argb.get(), 5, 5), kBackground));
  EXPECT_EQ(PixelOf(argb.get(), 5, 5).a, 255);
  std::filesystem::remove(path);
}

TEST_F(RenderTest, ScreenshotOfARendererIsItsViewWithoutBars) {
  // A square target with the 16:9 view in its middle: the picture is the view alone.
  SurfacePtr target = NewSurface(200, 200);
  // The renderer draws into target's pixels, so target is declared first and outlives it; atlas
  // and drawer, which use the renderer, come after it for the same reason.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_NE(renderer, nullptr);
  SpriteAtlas atlas(renderer.get(), catalog);
  Renderer drawer(renderer.get(), atlas);
  Sprite("red", {0, 0, 0});
  // 200 wide at 16:9 is 112.5 high, cut to 112; the 88 rows left over make bars of 44 above and
  // below.
  drawer.Draw(world, SDL_Rect{0, 44, 200, 112});
  const std::filesystem::path path = TempPng("view.png");
  std::string error;
  // No rectangle is passed, so the crop to the view depends on the Draw before it.
  ASSERT_TRUE(SaveScreenshot(renderer.get(), path.string(), &error)) << error;

  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  ASSERT_NE(loaded, nullptr);
  SurfacePtr argb = ToArgb(loaded.get());
  EXPECT_EQ(argb->w, 200);
  EXPECT_EQ(argb->h, 112);
  // The middle of the 200 x 112 view, where the sprite at the origin lands; with the bars kept it
  // would be at row 100.
  EXPECT_TRUE(ColorNear(PixelOf(argb.get(), 100, 56), kRed));
  EXPECT_TRUE(ColorNear(PixelOf(argb.get(), 2, 2), kBackground));
  std::filesystem::remove(path);
}

TEST(Screenshot, UnwritablePathIsReportedNotThrown) {
  SurfacePtr s = NewSurface(4, 4);
  std::string error;
  EXPECT_FALSE(SaveSurfacePng(s.get(), "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace sdl::testing

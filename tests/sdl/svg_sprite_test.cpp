// SVG drawings in the sprite catalog: drawn at the screen's scale with their gradients, strokes
// and transparent parts, and a broken drawing shown as the placeholder with its file named.
#include <gtest/gtest.h>

#include <functional>

#include "platform/content/asset_catalog.h"
#include "platform/engine/log.h"
#include "platform/sdl/offscreen_view.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/svg_raster.h"
#include "tests/sdl/render_fixture.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

using engine::Vec2;

// A 2 x 2 unit drawing: a red-to-blue gradient square in the top half, a thick white stroke
// across the bottom-right quarter, and nothing in the bottom-left quarter.
constexpr const char* kGradientSquare = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
  <rect x="0" y="0" width="100" height="50" fill="url(#g)"/>
  <line x1="60" y1="75" x2="100" y2="75" stroke="#ffffff" stroke-width="20"/>
</svg>)svg";

class SvgSpriteTest : public RenderTest {
 protected:
  void SetUp() override {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
  }
  void TearDown() override { engine::Log::Reset(); }
  void AddDrawing(const std::string& id, const std::string& text) {
    content::SpriteEntry e;
    e.kind = content::SpriteKind::kSvg;
    e.svg = id + ".svg";
    e.svg_path = dir.Write(e.svg, text);
    e.size = {2, 2};
    catalog.AddSprite(id, e);
  }
  int LogLinesNaming(const std::string& text) {
    int n = 0;
    for (const std::string& line : engine::Log::Drain()) n += line.find(text) != std::string::npos;
    return n;
  }
  TempDir dir;
};

TEST_F(SvgSpriteTest, DrawsGradientsStrokesAndLeavesTheRestTransparent) {
  AddDrawing("square", kGradientSquare);
  Sprite("square", {0, 0, 0});  // x -1..1, y -1..1
  EXPECT_TRUE(ColorNear(At({-0.9f, 0.5f}), kRed, 30));
  EXPECT_TRUE(ColorNear(At({0.9f, 0.5f}), kBlue, 30));
  const SDL_Color middle = At({0, 0.5f});
  EXPECT_TRUE(middle.r > 80 && middle.b > 80) << "the gradient blends across: " << int{middle.r} << ", " << int{middle.b};
  EXPECT_TRUE(ColorNear(At({0.6f, -0.5f}), kWhite, 20));
  EXPECT_TRUE(ColorNear(At({-0.5f, -0.5f}), kBackground));
  EXPECT_EQ(LogLinesNaming("square.svg"), 0);
}

TEST_F(SvgSpriteTest, StaysSharpOnABigScreen) {
  // Drawn at the big screen's own scale, the stroke's two ends are steps of a pixel or so,
  // not the blur of a small picture stretched.
  AddDrawing("square", kGradientSquare);
  Sprite("square", {0, 0, 0});
  world.SetViewport({1280, 720});  // 72 pixels a unit
  OffscreenView big(catalog, 1280, 720);
  big.Draw(world);
  const int y = 360 + 36;  // world y -0.5, through the stroke
  int white = 0, soft = 0;
  for (int x = 640 - 72; x < 640 + 108; ++x) {
    const SDL_Color c = big.PixelAt(x, y);
    white += c.r > 240;
    soft += c.r > 90 && c.r <= 240;
  }
  EXPECT_NEAR(white, 72 * 0.8, 3);
  EXPECT_LE(soft, 4);
}

TEST_F(SvgSpriteTest, RecolouringSwapsOnlyTheNamedColours) {
  AddDrawing("square", kGradientSquare);
  content::SpriteEntry blue_and_green = *catalog.Sprite(engine::Name("square"));
  blue_and_green.recolor = {{"#ff0000", "#00ff00"}, {"#ffffff", "#0000ff"}};
  catalog.AddSprite("recoloured", blue_and_green);
  Sprite("recoloured", {0, 0, 0});
  EXPECT_TRUE(ColorNear(At({-0.9f, 0.5f}), {0, 1, 0, 1}, 30));
  EXPECT_TRUE(ColorNear(At({0.9f, 0.5f}), kBlue, 30));  // left as drawn
  EXPECT_TRUE(ColorNear(At({0.6f, -0.5f}), kBlue, 20));
  // Longer colours and ids that merely look like colours are words, not colours.
  EXPECT_EQ(RecolorSvg("#FF0000 #ff000080 #ff0000x url(#ff0000)", {{"#ff0000", "#00ff00"}}),
            "#00ff00 #ff000080 #ff0000x url(#00ff00)");
}

TEST_F(SvgSpriteTest, ABrokenDrawingShowsThePlaceholderAndNamesItsFileOnce) {
  AddDrawing("broken", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
  Sprite("broken", {0, 0, 0});
  EXPECT_FALSE(ColorNear(At({0, 0}), kBackground, 30));
  Draw();
  EXPECT_EQ(LogLinesNaming("broken.svg"), 1);
}

// Every drawing the game ships opens, draws without a complaint and puts ink on its sprite.
TEST(ShippedDrawings, EveryOneDraws) {
  content::AssetCatalog catalog;
  catalog.LoadSprites(ICECREAM_SOURCE_DIR "/assets/sprites.json");
  ASSERT_EQ(catalog.problems(), std::vector<std::string>{});
  int drawings = 0;
  std::function<void(const std::string&, const content::SpriteEntry&)> check = [&](const std::string& id,
                                                                                  const content::SpriteEntry& e) {
    for (const content::SpriteEntry& layer : e.layers) check(id, layer);
    if (e.kind != content::SpriteKind::kSvg) return;
    ++drawings;
    SurfacePtr s = NewSurface(static_cast<int>(e.size.x * 40), static_cast<int>(e.size.y * 40));
    std::string error;
    ASSERT_TRUE(DrawSvg(e.svg_path, e.recolor, s.get(), {0, 0, static_cast<float>(s->w), static_cast<float>(s->h)}, &error))
        << id << ": " << e.svg << ": " << error;
    EXPECT_GT(InkBounds(s.get()).w, 0) << id << ": " << e.svg << " draws nothing";
  };
  for (engine::Name id : catalog.SpriteIds()) check(id.str(), *catalog.Sprite(id));
  EXPECT_GT(drawings, 0);
}

}  // namespace
}  // namespace sdl::testing

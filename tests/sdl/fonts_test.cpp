// When font files are missing the game still shows something: a placeholder where an emoji
// should be, the plain fallback face for texts, and a line in the log saying which file.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/sdl/fonts.h"
#include "tests/sdl/render_fixture.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class FontsTest : public ::testing::Test {
 protected:
  FontsTest() {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
  }
  ~FontsTest() override { engine::Log::Reset(); }
  // Draws one 4 x 4 sprite at the centre of a 320 x 180 view; returns the pixel at (dx, dy)
  // world units from its centre.
  SDL_Color Draw(const content::SpriteEntry& entry, engine::Vec2 at) {
    catalog.AddSprite("thing", entry);
    engine::World world(engine::Services{&catalog});
    world.Create("Camera").Add<engine::Camera>().background = kBackground;
    world.Create("thing").Add<engine::SpriteRenderer>().sprite = engine::Name("thing");
    OffscreenView view(catalog, 320, 180);
    view.Draw(world);
    return view.PixelAt(160 + static_cast<int>(at.x * 18), 90 - static_cast<int>(at.y * 18));
  }
  TempDir dir;
  content::AssetCatalog catalog;
};

TEST_F(FontsTest, NoEmojiFontDrawsThePlaceholderAndSaysWhichFile) {
  catalog.LoadFonts(dir.Write("fonts.json", R"({"emoji": ["/no/such/emoji.ttf"]})"));
  content::SpriteEntry cherry;
  cherry.kind = content::SpriteKind::kEmoji;
  cherry.emoji = "🍒";
  cherry.size = {4, 4};
  const SDL_Color corner = Draw(cherry, {1.2f, -1.2f});
  EXPECT_TRUE(ColorNear(corner, {1.0f, 0.35f, 0.75f, 1}, 20));  // the placeholder's pink
  EXPECT_NE(Joined(engine::Log::Drain()).find("/no/such/emoji.ttf"), std::string::npos);
}

TEST_F(FontsTest, NoRoundedFaceFallsBackToThePlainOneWithALogLine) {
  catalog.LoadFonts(dir.Write("fonts.json", R"({"text": ["/no/such/comic.otf"]})"));
  content::SpriteEntry word;
  word.kind = content::SpriteKind::kText;
  word.text = "III";
  word.color = kBlue;
  word.font_size = 3;
  word.size = {4, 4};
  catalog.AddSprite("thing", word);
  engine::World world(engine::Services{&catalog});
  world.Create("Camera").Add<engine::Camera>().background = kBackground;
  world.Create("thing").Add<engine::SpriteRenderer>().sprite = engine::Name("thing");
  OffscreenView view(catalog, 320, 180);
  view.Draw(world);
  int letters = 0;
  for (int x = 120; x < 200; ++x) letters += ColorNear(view.PixelAt(x, 90), kBlue, 30) ? 1 : 0;
  EXPECT_GT(letters, 4);
  const std::string log = Joined(engine::Log::Drain());
  EXPECT_NE(log.find("/no/such/comic.otf"), std::string::npos) << log;
  EXPECT_NE(log.find("DejaVuSans"), std::string::npos) << log;
}

// A line is set at the same size whatever was drawn before it: small texts drawn first must not
// change the size a title's letters come out at.
TEST_F(FontsTest, ALineComesOutTheSameSizeWhateverWasDrawnBefore) {
  Fonts fonts(content::DefaultFontSettings());
  auto height = [&](int px) {
    SurfacePtr s = fonts.RenderText("Scan the fruit!", px, SDL_Color{255, 255, 255, 255}, 0, SDL_Color{});
    return s ? s->h : 0;
  };
  const int first[] = {20, 40, 57, 90};
  int before[4];
  for (int i = 0; i < 4; ++i) before[i] = height(first[i]);
  ASSERT_GT(before[0], 0) << "no text font";
  for (int px = 4; px < 32; ++px) height(px);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(height(first[i]), before[i]) << first[i] << " px";
}

}  // namespace
}  // namespace sdl::testing

// What the renderer puts on screen: where sprites land, their colour, which one is on top,
// how turned, flipped and partly filled pictures look, and what is left out.
#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "platform/engine/log.h"
#include "tests/sdl/render_fixture.h"

namespace sdl::testing {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

TEST_F(RenderTest, SpriteCoversItsBoundsAndNothingElse) {
  Sprite("red", {3, 1, 0});  // 2 x 2 units: x 2..4, y 0..2
  EXPECT_TRUE(ColorNear(At({3, 1}), kRed));
  EXPECT_TRUE(ColorNear(At({2.2f, 0.2f}), kRed));
  EXPECT_TRUE(ColorNear(At({1.7f, 1}), kBackground));
  EXPECT_TRUE(ColorNear(At({3, 2.3f}), kBackground));
  EXPECT_TRUE(ColorNear(At({-3, -1}), kBackground));
}

TEST_F(RenderTest, FollowsTheCamera) {
  camera->SetLocalPosition({5, 2, -10});
  Sprite("red", {5, 2, 0});
  Draw();
  EXPECT_TRUE(ColorNear(AtPixel(kWidth / 2, kHeight / 2), kRed));
  EXPECT_TRUE(ColorNear(AtPixel(10, 10), kBackground));
}

TEST_F(RenderTest, TintAndAlphaMultiplyTheSprite) {
  struct Case {
    const char* sprite;
    Color tint;
    Color expected;
  };
  const Case cases[] = {
      {"white", {0, 1, 1, 1}, {0, 1, 1, 1}},
      {"white", {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
      {"red", {1, 1, 1, 0.5f}, Lerp(kBackground, kRed, 0.5f)},
      {"red", {1, 1, 1, 0}, kBackground},
  };
  engine::GameObject& o = Sprite("white", {0, 0, 0});
  for (const Case& c : cases) {
    o.sprite()->sprite = engine::Name(c.sprite);
    o.sprite()->color = c.tint;
    EXPECT_TRUE(ColorNear(At({0, 0}), c.expected)) << c.sprite << " tinted " << c.tint.r << "," << c.tint.g << ","
                                                   << c.tint.b << "," << c.tint.a;
  }
}

TEST_F(RenderTest, HigherSortingOrderWinsThePixelWhateverTheHierarchy) {
  Sprite("red", {0, 0, 0}, 5);
  Sprite("blue", {0.5f, 0, 0}, 1);  // later in the hierarchy, lower order
  EXPECT_TRUE(ColorNear(At({0.2f, 0}), kRed));
  EXPECT_TRUE(ColorNear(At({1.3f, 0}), kBlue));  // where only blue reaches
}

TEST_F(RenderTest, EqualOrdersStackInHierarchyOrder) {
  engine::GameObject& parent = Sprite("red", {0, 0, 0});
  engine::GameObject& child = world.Create("child", &parent);
  child.Add<engine::SpriteRenderer>().sprite = engine::Name("blue");
  Sprite("white", {1.5f, 0, 0});
  EXPECT_TRUE(ColorNear(At({0, 0}), kBlue));    // the child comes after its parent
  EXPECT_TRUE(ColorNear(At({0.8f, 0}), kWhite));  // and the later root after both
}

TEST_F(RenderTest, TransformSquashesTurnsAndScales) {
  struct Case {
    const char* what;
    Vec3 rotation, scale;
    Vec2 inside, outside;
  };
  const Case cases[] = {
      // A turn of 60 degrees about y shows half the width.
      {"turn about y", {0, 60, 0}, {1, 1, 1}, {0.4f, 0.9f}, {0.7f, 0}},
      {"turn about x", {60, 0, 0}, {1, 1, 1}, {0.9f, 0.4f}, {0, 0.7f}},
      // 45 degrees about z puts a corner at 1.41 on the x axis.
      {"turn about z", {0, 0, 45}, {1, 1, 1}, {1.3f, 0}, {0.9f, 0.9f}},
      {"scale", {0, 0, 0}, {2, 0.5f, 1}, {1.8f, 0.3f}, {0.5f, 0.7f}},
  };
  engine::GameObject& o = Sprite("red", {0, 0, 0});
  for (const Case& c : cases) {
    o.SetLocalRotation(c.rotation);
    o.SetLocalScale(c.scale);
    EXPECT_TRUE(ColorNear(At(c.inside), kRed)) << c.what;
    EXPECT_TRUE(ColorNear(At(c.outside), kBackground)) << c.what;
  }
}

TEST_F(RenderTest, FlipsMirrorThePicture) {
  content::SpriteEntry halves;
  halves.kind = content::SpriteKind::kLayers;
  halves.size = {2, 2};
  halves.layers = {Square(kRed, {1, 2}), Square(kBlue, {1, 2})};
  halves.layers[0].offset = {-0.5f, 0};  // red on the left
  halves.layers[1].offset = {0.5f, 0};
  catalog.AddSprite("halves", halves);
  engine::GameObject& o = Sprite("halves", {0, 0, 0});
  EXPECT_TRUE(ColorNear(At({-0.5f, 0}), kRed));
  o.sprite()->flip_x = true;
  EXPECT_TRUE(ColorNear(At({-0.5f, 0}), kBlue));
  EXPECT_TRUE(ColorNear(At({0.5f, 0}), kRed));
}

// Turned pictures take a path of their own in software: they must still be tinted, mirrored
// and stacked in sorting order among upright ones drawn before and after them.
TEST_F(RenderTest, TurnedPicturesKeepTintFlipsAndStacking) {
  content::SpriteEntry halves;
  halves.kind = content::SpriteKind::kLayers;
  halves.size = {2, 2};
  halves.layers = {Square(kRed, {1, 2}), Square(kBlue, {1, 2})};
  halves.layers[0].offset = {-0.5f, 0};  // red on the left
  halves.layers[1].offset = {0.5f, 0};
  catalog.AddSprite("halves", halves);
  engine::GameObject& turned = Sprite("halves", {0, 0, 0}, 1);
  turned.SetLocalRotation({0, 0, 30});
  const Vec2 left{-0.5f * 0.866f, -0.5f * 0.5f};  // half a unit left of centre, turned with it
  EXPECT_TRUE(ColorNear(At(left), kRed));
  turned.sprite()->flip_x = true;
  EXPECT_TRUE(ColorNear(At(left), kBlue));
  turned.sprite()->color = {1, 1, 1, 0.5f};
  EXPECT_TRUE(ColorNear(At(left), Lerp(kBackground, kBlue, 0.5f)));
  turned.sprite()->color = {1, 1, 1, 1};

  Sprite("white", {0, 0, 0}, 0);            // below the turned one
  EXPECT_TRUE(ColorNear(At(left), kBlue));
  Sprite("red", {0, 0, 0}, 2).SetLocalScale({0.2f, 0.2f, 1});  // a small one above it
  EXPECT_TRUE(ColorNear(At({0, 0}), kRed));
  EXPECT_TRUE(ColorNear(At(left), kBlue));
}

TEST_F(RenderTest, SpriteSizeOverridesTheCatalogSize) {
  engine::GameObject& o = Sprite("red", {0, 0, 0});
  o.sprite()->size = Vec2{6, 1};
  EXPECT_TRUE(ColorNear(At({2.8f, 0}), kRed));
  EXPECT_TRUE(ColorNear(At({0, 0.7f}), kBackground));
}

TEST_F(RenderTest, AMaskCutsAHoleThroughMaskedSpritesOnlyAndDrawsNothingItself) {
  content::SpriteEntry disc = Square(kWhite, {1, 1});
  disc.shape = content::Shape::kCircle;
  catalog.AddSprite("disc", disc);
  engine::GameObject& cone = Sprite("blue", {0, 0, 0}, 5);  // x and y -1..1
  cone.sprite()->masked = true;
  engine::GameObject& table = Sprite("red", {0, -2, 0}, 1);  // under the bite too, but not masked
  engine::GameObject& bite = Sprite("disc", {0.5f, 0, 0}, 9);
  bite.sprite()->mask = true;
  bite.SetLocalScale({1.2f, 1.2f, 1});
  table.sprite()->size = Vec2{2, 6};  // reaches y -5..1, behind the cone
  EXPECT_TRUE(ColorNear(At({0.5f, 0}), kRed)) << "the bite shows what is behind the cone";
  EXPECT_TRUE(ColorNear(At({-0.6f, 0.6f}), kBlue)) << "the rest of the cone is whole";
  bite.SetLocalPosition({0.5f, -2.5f, 0});
  EXPECT_TRUE(ColorNear(At({0.5f, -2.5f}), kRed)) << "a sprite that is not masked keeps everything";
  EXPECT_TRUE(ColorNear(At({0.5f, 0}), kBlue)) << "the hole goes with the mask";

  // A scaled, flipped sprite: the hole still lands where the mask is on screen.
  bite.SetLocalPosition({-0.7f, 0.7f, 0});
  cone.SetLocalScale({2, 2, 1});
  cone.sprite()->flip_x = true;
  EXPECT_TRUE(ColorNear(At({-0.7f, 0.7f}), kRed));
  EXPECT_TRUE(ColorNear(At({0.7f, 0.7f}), kBlue));
}

TEST_F(RenderTest, APieceKeepsOnlyItsPartOfThePictureWithFleshAlongTheCut) {
  content::SpriteEntry left_half = Square(kRed, {4, 4});  // x and y -2..2
  left_half.cut = {{-0.5f, 0.5f}, {0, 0.5f}, {0, -0.5f}, {-0.5f, -0.5f}};
  left_half.cut_color = kBlue;
  catalog.AddSprite("left_half", left_half);
  Sprite("left_half", {0, 0, 0});
  EXPECT_TRUE(ColorNear(At({-1.2f, 0}), kRed));
  EXPECT_TRUE(ColorNear(At({-0.1f, 0}), kBlue, 40)) << "the cut shows the flesh";
  EXPECT_TRUE(ColorNear(At({-1.95f, 1.95f}), kRed)) << "the border of the box is no cut";
  EXPECT_TRUE(ColorNear(At({0.6f, 0}), kBackground)) << "the other half is gone";
}

TEST_F(RenderTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  engine::GameObject& parent = world.Create("parent");
  engine::GameObject& hidden = Sprite("red", {-3, 0, 0});
  hidden.SetParent(&parent);
  parent.SetActive(false);
  Sprite("red", {3, 0, 0}).sprite()->enabled = false;
  EXPECT_TRUE(ColorNear(At({-3, 0}), kBackground));
  EXPECT_TRUE(ColorNear(At({3, 0}), kBackground));
}

TEST_F(RenderTest, ScreenLayerIsDrawnAboveTheWorld) {
  Sprite("red", {0, 0, 0}, 1000);
  engine::GameObject& panel = world.Create("panel");
  auto& image = panel.Add<engine::ScreenImage>();
  image.sprite = engine::Name("blue");
  image.size = {2, 2};
  image.sorting_order = -1000;
  EXPECT_TRUE(ColorNear(At({0, 0}), kBlue));
}

TEST_F(RenderTest, ScreenImageShowsOnlyItsFill) {
  struct Case {
    engine::FillMethod method;
    float fill;
    Vec2 shown, hidden;  // within the 4 x 4 image centred on the origin
  };
  const Case cases[] = {
      {engine::FillMethod::kHorizontal, 0.5f, {-1, 1}, {1, 1}},      // from the left
      {engine::FillMethod::kHorizontal, 0.25f, {-1.5f, 0}, {-0.5f, 0}},
      {engine::FillMethod::kVertical, 0.25f, {0, -1.5f}, {0, -0.5f}},  // from the bottom
      {engine::FillMethod::kRadial, 0.25f, {1, 1}, {-1, 1}},          // clockwise from twelve
      {engine::FillMethod::kRadial, 0.6f, {-0.3f, -1.5f}, {-1, 1}},  // 216 degrees: past six o'clock
      {engine::FillMethod::kRadial, 0.6f, {1, -1}, {-1.5f, -0.2f}},
  };
  engine::GameObject& o = world.Create("bar");
  auto& image = o.Add<engine::ScreenImage>();
  image.sprite = engine::Name("white");
  image.size = {4, 4};
  for (const Case& c : cases) {
    image.fill_method = c.method;
    image.SetFill(c.fill);
    const std::string label = "method " + std::to_string(static_cast<int>(c.method)) + " fill " + std::to_string(c.fill);
    EXPECT_TRUE(ColorNear(At(c.shown), kWhite)) << label;
    EXPECT_TRUE(ColorNear(At(c.hidden), kBackground)) << label;
  }
  image.SetFill(0);
  EXPECT_TRUE(ColorNear(At({-1.5f, 0}), kBackground));
}

TEST_F(RenderTest, FillCutsThePictureRatherThanSqueezingIt) {
  content::SpriteEntry halves;
  halves.kind = content::SpriteKind::kLayers;
  halves.size = {4, 4};
  halves.layers = {Square(kRed, {2, 4}), Square(kBlue, {2, 4})};
  halves.layers[0].offset = {-1, 0};  // red on the left half
  halves.layers[1].offset = {1, 0};
  catalog.AddSprite("halves", halves);
  engine::GameObject& o = world.Create("bar");
  auto& image = o.Add<engine::ScreenImage>();
  image.sprite = engine::Name("halves");
  image.size = {4, 4};
  image.SetFill(0.5f);
  EXPECT_TRUE(ColorNear(At({-0.3f, 0}), kRed));  // the shown half is the picture's left half
  image.fill_method = engine::FillMethod::kVertical;
  EXPECT_TRUE(ColorNear(At({-1, -1}), kRed));
  EXPECT_TRUE(ColorNear(At({1, -1}), kBlue));
  EXPECT_TRUE(ColorNear(At({1, 1}), kBackground));
}

TEST_F(RenderTest, ScreenImageWithoutSpriteIsAPlainTintedRectangle) {
  engine::GameObject& o = world.Create("fade");
  auto& image = o.Add<engine::ScreenImage>();
  image.color = kBlue;
  image.size = {20, 12};
  EXPECT_TRUE(ColorNear(At({-8, 4}), kBlue));
}

TEST_F(RenderTest, TextsDrawTheirLettersInTheirColour) {
  engine::GameObject& o = world.Create("label");
  auto& text = o.Add<engine::Text>();
  text.text = "HHHH";
  text.font_size = 2.0f;
  text.color = kBlue;
  Draw();
  // Somewhere across the middle of the line some pixels are the letters' colour.
  int letter_pixels = 0;
  for (int x = kWidth / 2 - 40; x < kWidth / 2 + 40; ++x)
    letter_pixels += ColorNear(AtPixel(x, kHeight / 2), kBlue, 40) ? 1 : 0;
  EXPECT_GT(letter_pixels, 8);
  EXPECT_TRUE(ColorNear(AtPixel(10, 10), kBackground));
  EXPECT_EQ(view().stats().texts, 1);
}

// A popup's shade over a till's screen: world letters under a sprite of higher order stay hidden.
TEST_F(RenderTest, ATextUnderASpriteOfHigherOrderIsCovered) {
  engine::GameObject& label = world.Create("till numbers");
  auto& text = label.Add<engine::Text>();
  text.text = "8888";
  text.font_size = 2.0f;
  text.color = kBlue;
  text.sorting_order = 13;
  text.screen = false;
  engine::GameObject& shade = Sprite("white", {0, 0, 0}, 150);
  shade.SetLocalScale({20, 20, 1});
  Draw();
  for (int x = kWidth / 2 - 40; x < kWidth / 2 + 40; ++x)
    ASSERT_TRUE(ColorNear(AtPixel(x, kHeight / 2), kWhite)) << "at x " << x;
  EXPECT_EQ(view().stats().texts, 1);
}

TEST_F(RenderTest, AMissingSpriteDrawsAPlaceholderAndIsReportedOnce) {
  engine::Log::Reset();
  engine::Log::SetEcho(false);
  Sprite("no_such_sprite", {0, 0, 0}).sprite()->size = Vec2{2, 2};
  const SDL_Color first = At({0.5f, -0.5f});
  Draw();
  EXPECT_FALSE(ColorNear(first, kBackground, 30));
  int reports = 0;
  for (const std::string& line : engine::Log::Drain()) reports += line.find("no_such_sprite") != std::string::npos;
  EXPECT_EQ(reports, 1);
  engine::Log::Reset();
}

// PNG bytes of a picture in one colour, as a download would bring them.
std::shared_ptr<const std::vector<uint8_t>> PngOf(engine::Color c, int w = 8, int h = 8) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                       static_cast<Uint8>(c.b * 255), 255));
  std::vector<uint8_t> buffer(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(s, rw, 0);
  buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::make_shared<const std::vector<uint8_t>>(std::move(buffer));
}

TEST_F(RenderTest, AHandedOverPictureIsDrawnAndBrokenOnesDrawThePlaceholderReportedOnce) {
  engine::Log::Reset();
  engine::Log::SetEcho(false);
  engine::GameObject& tile = world.Create("tile");
  auto& image = tile.Add<engine::RawImage>();
  image.picture = engine::Name("download/tile");
  image.texture = PngOf(kBlue);
  EXPECT_TRUE(ColorNear(At({0, 0}), kBlue));
  image.texture = PngOf(kRed);  // new bytes under the same key replace the picture
  EXPECT_TRUE(ColorNear(At({0, 0}), kRed));

  std::vector<uint8_t> cut(*PngOf(kRed));
  cut.resize(cut.size() - 30);  // a header that promises what the body does not hold
  std::vector<uint8_t> giant(*PngOf(kRed));
  giant[16] = 0x7F;  // a header of more than two billion pixels a side: refused before decoding
  const std::vector<uint8_t> page = {'<', 'h', 't', 'm', 'l', '>'};
  int n = 0;
  for (const std::vector<uint8_t>& bytes : {cut, giant, page}) {
    const std::string key = "download/broken" + std::to_string(n++);
    image.picture = engine::Name(key);
    image.texture = std::make_shared<const std::vector<uint8_t>>(bytes);
    const SDL_Color drawn = At({0, 0});
    EXPECT_FALSE(ColorNear(drawn, kBackground, 30)) << key;
    EXPECT_FALSE(ColorNear(drawn, kRed, 30)) << key;
    Draw();
    int reports = 0;
    for (const std::string& line : engine::Log::Drain()) reports += line.find(key) != std::string::npos;
    EXPECT_EQ(reports, 1) << key;
  }
  engine::Log::Reset();
}

TEST_F(RenderTest, ParticlesSparkleWhilePlayingTheSameWayEachTime) {
  engine::GameObject& o = world.Create("burst");
  auto& ps = o.Add<engine::ParticleSystem>();
  ps.color = kWhite;
  ps.size = 0.5f;
  ps.count = 40;
  ps.Play();
  world.Step(0.3f);  // mid-burst
  auto picture = [&] {
    Draw();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const SDL_Color c = AtPixel(x, y);
        pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
      }
    return pixels;
  };
  const std::vector<uint32_t> first = picture();
  EXPECT_EQ(picture(), first);
  EXPECT_GT(view().stats().sparkles, 0);
  int bright = 0;
  for (uint32_t p : first) bright += (p >> 16) > 200 ? 1 : 0;
  EXPECT_GT(bright, 20);

  ps.Stop();
  Draw();
  EXPECT_EQ(view().stats().sparkles, 0);
}

}  // namespace
}  // namespace sdl::testing

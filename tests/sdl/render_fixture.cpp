/*
 * Builds the small world the drawing tests share and turns world points into pixel reads. The
 * constructor gives the world's viewport and the offscreen view the same size, so the coordinates
 * from WorldToScreen are pixels of the view. Tests add or change objects, then ask At, which draws
 * afresh before reading; AtPixel reads what the last draw left, so a Draw has to come first.
 */
#include "tests/sdl/render_fixture.h"

#include <cmath>
#include <cstdlib>

namespace sdl::testing {

content::SpriteEntry Square(engine::Color color, engine::Vec2 size) {
  content::SpriteEntry e;
  e.kind = content::SpriteKind::kShape;
  e.shape = content::Shape::kRoundedRect;
  e.corner = 0;
  e.color = color;
  e.size = size;
  return e;
}

::testing::AssertionResult ColorNear(SDL_Color got, engine::Color want, int tolerance) {
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
  // Alpha is not compared. A wanted 0.2 becomes 51, so a tolerance of 6 accepts 45 to 57.
  const int dr = std::abs(got.r - byte(want.r)), dg = std::abs(got.g - byte(want.g)), db = std::abs(got.b - byte(want.b));
  if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got rgb(" << int{got.r} << ", " << int{got.g} << ", " << int{got.b}
                                       << "), want rgb(" << byte(want.r) << ", " << byte(want.g) << ", "
                                       << byte(want.b) << ")";
}

// The header declares catalog before world, so the catalog is already constructed when its address
// is handed over.
RenderTest::RenderTest() : world(engine::Services{&catalog}) {
  catalog.AddSprite("red", Square(kRed));
  catalog.AddSprite("blue", Square(kBlue));
  catalog.AddSprite("white", Square(kWhite));
  camera = &world.Create("Camera");
  camera->Add<engine::Camera>().background = kBackground;
  world.SetViewport({kWidth, kHeight});
  view_ = std::make_unique<OffscreenView>(catalog, kWidth, kHeight);
}

engine::GameObject& RenderTest::Sprite(const std::string& sprite, engine::Vec3 at, int order) {
  engine::GameObject& o = world.Create(sprite);
  o.SetLocalPosition(at);
  o.Add<engine::SpriteRenderer>().sprite = engine::Name(sprite);
  o.sprite()->sorting_order = order;
  return o;
}

SDL_Color RenderTest::At(engine::Vec2 p) {
  Draw();
  const engine::Vec2 px = world.WorldToScreen({p.x, p.y, 0});
  return AtPixel(static_cast<int>(px.x), static_cast<int>(px.y));
}

SDL_Color RenderTest::AtPixel(int x, int y) { return view_->PixelAt(x, y); }

}  // namespace sdl::testing

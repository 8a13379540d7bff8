// One frame drawn by the software renderer at 1280 x 720: the cost on a phone without a GPU
// path is of this order. Textures are painted before timing starts, as in a running game.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/content/asset_catalog.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/sdl/offscreen_view.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Scene {
  content::AssetCatalog catalog;
  engine::World world{engine::Services{&catalog}};
  std::vector<engine::GameObject*> spinning;

  explicit Scene(int sprites) {
    engine::Log::SetEcho(false);
    catalog.Load(content::DefaultPaths());
    world.Create("Camera").Add<engine::Camera>();
    const char* ids[] = {"ice_cream", "strawberry", "banana", "cherry", "coin",  "cart",   "milk",
                         "egg",       "star",       "heart",  "cone",   "scoop_mint", "button_play", "cloud"};
    engine::Random random(7);
    for (int i = 0; i < sprites; ++i) {
      engine::GameObject& o = world.Create("sprite" + std::to_string(i));
      o.SetLocalPosition({random.Range(-8.5f, 8.5f), random.Range(-4.8f, 4.8f), 0});
      auto& s = o.Add<engine::SpriteRenderer>();
      s.sprite = engine::Name(ids[i % std::size(ids)]);
      s.sorting_order = i % 7;
      if (i % 5 == 0) spinning.push_back(&o);
    }
  }
};

// turn_y: the spinning sprites also turn about y, squashed like a card: drawn as triangles.
void Frame(benchmark::State& state, int sprites, bool turn_y) {
  Scene scene(sprites);
  sdl::OffscreenView view(scene.catalog, kWidth, kHeight);
  if (!view.ok()) {
    state.SkipWithError(view.error().c_str());
    return;
  }
  view.Draw(scene.world);  // paints every texture once
  float angle = 0;
  for (auto _ : state) {
    angle += 3;
    for (engine::GameObject* o : scene.spinning) o->SetLocalRotation({0, turn_y ? angle * 0.5f : 0, angle});
    view.Draw(scene.world);
  }
  state.counters["sprites_drawn"] = view.stats().sprites;
}

void BM_Frame500Sprites100Spinning(benchmark::State& state) { Frame(state, 500, false); }
void BM_Frame500Sprites100Flipping(benchmark::State& state) { Frame(state, 500, true); }
void BM_FrameEmptyScene(benchmark::State& state) { Frame(state, 0, false); }

BENCHMARK(BM_Frame500Sprites100Spinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Sprites100Flipping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMillisecond);

}  // namespace

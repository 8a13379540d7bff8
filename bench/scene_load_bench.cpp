// Cost of loading a big scene file: 2,000 objects, each with a sprite, a collider, a tween, an
// animator state and a small behaviour whose fields include a reference to another object.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/engine/json_file.h"
#include "platform/scenefile/scene_library.h"

namespace {

namespace fs = std::filesystem;

class BenchMover : public engine::Behaviour {
  ENGINE_CLASS(BenchMover)
 public:
  float Speed = 0;
  engine::ObjectRef Target;
  void Bump() {}
};

ENGINE_DEFINE_CLASS(BenchMover, engine::Behaviour, c) {
  c.Field("Speed", &BenchMover::Speed);
  c.Field("Target", &BenchMover::Target);
  c.Method("Bump", &BenchMover::Bump);
}

constexpr int kRows = 20;
constexpr int kPerRow = 100;

// Rows of coins, one coin per line, as a tool would write a big scene.
std::string SceneText() {
  std::ostringstream s;
  s << "// " << kRows * kPerRow << " coins in " << kRows << " rows\n"
    << "{\n  \"scene\": \"BigScene\",\n"
    << "  \"clips\": {\"wiggle\": {\"loop\": true, \"tracks\": [{\"property\": \"rotation\", "
       "\"keys\": [[0, -5], [0.5, 5], [1, -5]]}]}},\n"
    << "  \"objects\": [\n    {\"name\": \"Camera\", \"position\": [0, 0, -10], \"camera\": {\"size\": 5}}";
  for (int r = 0; r < kRows; ++r) {
    s << ",\n    {\"name\": \"Row" << r << "\", \"position\": [0, " << r * 0.5 << "], \"children\": [";
    for (int i = 0; i < kPerRow; ++i) {
      // Each coin points at the next one, written after it.
      const int next_row = i + 1 < kPerRow ? r : (r + 1) % kRows;
      const int next = (i + 1) % kPerRow;
      s << (i ? "," : "") << "\n      {\"name\": \"Coin" << i << "\", \"position\": [" << i * 0.2 << ", 0], "
        << "\"sprite\": {\"id\": \"coin\", \"order\": " << i % 5 << "}, \"collider\": true, "
        << "\"behaviours\": [{\"class\": \"BenchMover\", \"Speed\": " << 1 + i % 7 * 0.5 << ", \"Target\": \"Row"
        << next_row << "/Coin" << next << "\"}], "
        << "\"tweens\": [{\"id\": \"pop\", \"kind\": \"scale\", \"to\": 1.2, \"time\": 0.3, \"ease\": "
           "\"easeOutBack\", \"on_complete\": \"Bump\"}], "
        << "\"animator\": {\"states\": [{\"name\": \"idle\", \"clip\": \"wiggle\"}]}}";
    }
    s << "\n    ]}";
  }
  s << "\n  ]\n}\n";
  return s.str();
}

struct BigScene {
  BigScene() {
    engine::Log::SetEcho(false);
    catalog.AddSprite("coin", {0.5f, 0.5f});
    folder = fs::temp_directory_path() / ("scene_load_bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    text = SceneText();
    std::ofstream(folder / "BigScene.json") << text;
  }
  ~BigScene() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  engine::SimpleCatalog catalog;
  fs::path folder;
  std::string text;
};

BigScene& Scene() {
  static BigScene scene;
  return scene;
}

// Read, parse, stage and check every object, then throw the staged scene away.
void BM_SceneBuildAndDiscard(benchmark::State& state) {
  BigScene& scene = Scene();
  scenefile::SceneLibrary library(scene.folder, scene.catalog);
  engine::Services services;
  services.catalog = &scene.catalog;
  engine::World world(services);
  for (auto _ : state) {
    std::string problems = library.Build(world, "BigScene");
    if (!problems.empty()) {
      state.SkipWithError(problems.c_str());
      break;
    }
    world.DiscardStaged();
  }
  state.counters["objects"] = kRows * kPerRow;
}
BENCHMARK(BM_SceneBuildAndDiscard)->Unit(benchmark::kMillisecond);

// A whole load: build, then commit, which first ends the previous copy of the scene.
void BM_SceneLoadNow(benchmark::State& state) {
  BigScene& scene = Scene();
  scenefile::SceneLibrary library(scene.folder, scene.catalog);
  engine::Services services;
  services.catalog = &scene.catalog;
  engine::World world(services);
  world.SetSceneLoader(&library);
  for (auto _ : state) {
    std::string error = world.LoadSceneNow("BigScene");
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}
BENCHMARK(BM_SceneLoadNow)->Unit(benchmark::kMillisecond);

// The JSON parse alone, to show how much of a load it is.
void BM_SceneParseOnly(benchmark::State& state) {
  BigScene& scene = Scene();
  for (auto _ : state) {
    engine::JsonFile doc = engine::ParseJson(scene.text, "scene.json");
    benchmark::DoNotOptimize(doc.value);
  }
  state.counters["bytes"] = static_cast<double>(scene.text.size());
}
BENCHMARK(BM_SceneParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// The whole game's figures: frames of the busy workload through the runtime (ads and device
// included), the start of a run up to its first drawn frame, and loading the factory scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_runtime.h"
#include "app/resource_dirs.h"
#include "platform/engine/log.h"
#include "platform/engine/json_file.h"
#include "platform/sdl/offscreen_view.h"

namespace {

namespace fs = std::filesystem;

app::RuntimeSetup QuietSetup() {
  engine::Log::SetEcho(false);
  app::RuntimeSetup setup;
  setup.in_memory = true;
  setup.seed = 1;
  return setup;
}

fs::path BenchScenes() { return fs::path(ICECREAM_SOURCE_DIR) / "bench" / "scenes"; }

// The workload of bench/scenes/Bench2000.json at any size: rows of 50 drifting sprites, every
// second one turning about all three axes.
std::string WorkloadScene(int objects) {
  static const char* kSprites[] = {"star", "strawberry", "cherry", "coin", "heart", "ice_cream", "banana", "sparkle"};
  std::ostringstream s;
  s << "{\"scene\":\"Workload\",\"objects\":[{\"name\":\"Camera\",\"position\":[0,0,-10],\"camera\":{\"size\":5}}";
  for (int i = 0; i < objects; ++i) {
    const double x = -8.4 + 0.34 * (i % 50), y = -4.8 + 0.24 * (i / 50);
    s << ",\n{\"name\":\"Item" << i << "\",\"position\":[" << x << "," << y << "],\"scale\":0.3,\"sprite\":{\"id\":\""
      << kSprites[i % 8] << "\",\"order\":" << i % 7 << "},\"tweens\":[{\"id\":\"Drift\",\"kind\":\"move_local\",\"to\":["
      << x + 0.3 << "," << y << "],\"time\":" << 1.0 + 0.1 * (i % 10)
      << ",\"ease\":\"easeInOutSine\",\"loop\":\"pingpong\",\"autoplay\":true}]"
      << (i % 2 == 0 ? ",\"behaviours\":[{\"class\":\"RotateFlareHolder_F_Live\"}]" : "") << "}";
  }
  s << "]}\n";
  return s.str();
}

void RunFrames(benchmark::State& state, const std::string& scene_path, int objects) {
  app::GameRuntime runtime(QuietSetup());
  if (std::string error = runtime.Load(scene_path); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  runtime.FixedFrames(60);  // past the first frame's starts
  for (auto _ : state) runtime.Frame(app::GameRuntime::kFixedStep);
  state.SetItemsProcessed(state.iterations() * objects);
}

// bench/scenes/Bench2000.json as the headless game runs it.
void BM_Bench2000Frame(benchmark::State& state) {
  RunFrames(state, (BenchScenes() / "Bench2000.json").string(), 2000);
}
BENCHMARK(BM_Bench2000Frame)->Unit(benchmark::kMicrosecond);

// The same workload at 32,000 objects.
void BM_WorkloadFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("game_bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Workload.json") << WorkloadScene(objects);
  RunFrames(state, (folder / "Workload.json").string(), objects);
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_WorkloadFrame)->Arg(32000)->Unit(benchmark::kMillisecond);

// From nothing to the first scene drawn by the software renderer: catalog, fonts, the scene
// load, painting every sprite it shows, the draw.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    app::GameRuntime runtime(QuietSetup());
    if (std::string error = runtime.Load("Splash"); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    runtime.FixedFrames(1);
    sdl::OffscreenView view(runtime.catalog(), 1280, 720);
    if (!view.ok()) {
      state.SkipWithError(view.error().c_str());
      break;
    }
    view.Draw(runtime.world());
    benchmark::DoNotOptimize(view.PixelAt(640, 360));
    // The objects that live across loads go with their last steps, as at the end of a run,
    // so the next start finds no holder left over from this one.
    state.PauseTiming();
    for (engine::GameObject* root : runtime.world().roots()) root->Destroy();
    runtime.FixedFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// The factory scene: read, parse, build and check every object, then throw it away.
void BM_FactorySceneLoad(benchmark::State& state) {
  app::GameRuntime runtime(QuietSetup());
  engine::World& world = runtime.world();
  for (auto _ : state) {
    if (std::string problems = world.scene_loader()->Build(world, "IceCreamFactoryScene"); !problems.empty()) {
      state.SkipWithError(problems.c_str());
      break;
    }
    world.DiscardStaged();
  }
}
BENCHMARK(BM_FactorySceneLoad)->Unit(benchmark::kMillisecond);

// Its JSON parse alone: the floor a load is measured against.
void BM_FactorySceneParseOnly(benchmark::State& state) {
  std::ifstream in(app::FindResourceDir("scenes") / "IceCreamFactoryScene.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  for (auto _ : state) {
    engine::JsonFile doc = engine::ParseJson(json, "scene.json");
    benchmark::DoNotOptimize(doc.value);
  }
}
BENCHMARK(BM_FactorySceneParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

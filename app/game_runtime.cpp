#include "app/game_runtime.h"

#include "app/resource_dirs.h"
#include "platform/engine/data_dir.h"
#include "platform/engine/log.h"
#include "platform/engine/recording_device.h"
#include "platform/scenefile/scene_library.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_device.h"

namespace app {
namespace {

// Analytics go both to the data folder's file and to the run's own record.
class TeeAnalytics final : public engine::AnalyticsSink {
 public:
  TeeAnalytics(engine::AnalyticsSink* file, engine::AnalyticsSink& record) : file_(file), record_(record) {}
  void LogEvent(std::string_view name) override {
    if (file_) file_->LogEvent(name);
    record_.LogEvent(name);
  }

 private:
  engine::AnalyticsSink* file_;
  engine::AnalyticsSink& record_;
};


}  // namespace

GameRuntime::GameRuntime(RuntimeSetup setup)
    : data_dir_(setup.data_dir.empty() ? engine::DefaultDataDir() : setup.data_dir),
      scenes_dir_(setup.scenes_dir.empty() ? FindResourceDir("scenes") : setup.scenes_dir) {
  // The catalog comes first: the audio and the scenes are checked against it.
  catalog_ = std::make_unique<content::AssetCatalog>();
  const content::CatalogPaths paths = content::DefaultPaths();
  const std::filesystem::path assets = std::filesystem::path(paths.sprites).parent_path();
  std::error_code ec;
  // Without it every sprite and sound of every scene would be reported unknown, one by one.
  if (!std::filesystem::is_directory(assets, ec))
    missing_folder_ = "the assets folder " + assets.string() + " was not found; set ICECREAM_ASSETS to the folder of sprites.json";
  else if (scenes_dir_.empty())
    missing_folder_ = "the scenes folder was not found; set ICECREAM_SCENES_DIR to the folder of the scene files";
  else
    catalog_->Load(paths);
  if (setup.sound && !setup.mute) audio_ = std::make_unique<sdl::MixerAudio>(*catalog_);
  else audio_ = std::make_unique<engine::SilentAudio>(*catalog_);
  // Requests are recorded either way, for scripted play to read back.
  if (setup.window) device_ = std::make_unique<engine::RecordingDevice>(std::make_unique<sdl::SdlDevice>(), setup.scripted);
  else device_ = std::make_unique<engine::RecordingDevice>(std::make_unique<engine::HeadlessDevice>(), setup.scripted);
  // A game that cannot run leaves the data folder alone (and says nothing before its one line).
  if (setup.in_memory || !missing_folder_.empty()) {
    prefs_ = std::make_unique<engine::PrefsStore>(engine::PrefsStore::InMemory());
  } else {
    prefs_ = std::make_unique<engine::PrefsStore>(engine::PrefsStore::Open(data_dir_ / "prefs.txt"));
    analytics_file_ = std::make_unique<engine::FileAnalyticsSink>(data_dir_ / "analytics.jsonl");
  }
  analytics_ = std::make_unique<TeeAnalytics>(analytics_file_.get(), recorded_);
  random_ = std::make_unique<engine::Random>(setup.seed);
  scenes_ = std::make_unique<scenefile::SceneLibrary>(scenes_dir_, *catalog_);
  ads::SimulatedNetworkOptions network;
  network.hold_full_screen = setup.hold_ads;
  // The consent answer stays on the device, beside the saved choices.
  if (!setup.in_memory && missing_folder_.empty()) network.consent_file = data_dir_ / "ads_consent.txt";
  ads_ = std::make_unique<ads::SimulatedNetwork>(std::move(network));

  engine::Services services;
  services.catalog = catalog_.get();
  services.audio = audio_.get();
  services.prefs = prefs_.get();
  services.analytics = analytics_.get();
  services.device = device_.get();
  services.random = random_.get();
  services.ads = ads_.get();
  world_ = std::make_unique<engine::World>(services);
  world_->SetSceneLoader(scenes_.get());
  ad_overlay_ = std::make_unique<AdOverlay>(*world_, *ads_);
}

// The network stops first, so that no ad callback reaches a behaviour the world is freeing.
GameRuntime::~GameRuntime() { ads_->Shutdown(); }

std::string GameRuntime::Load(std::string_view scene) { return world_->LoadSceneNow(scene); }

void GameRuntime::Frame(float dt) {
  world_->Step(dt);
  // The ad network answers what fell due this frame on its own thread; what its callbacks
  // handed to the main thread runs here, before the next frame's behaviours.
  ads_->Advance(dt);
  ads_->main_thread().Drain();
  ad_overlay_->Sync();
  device_->Poll();
}

void GameRuntime::FixedFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) Frame(kFixedStep);
}

}  // namespace app

// The game without its window: services, the world, the scene library and the fixed step.
// The window, the headless runner, scripted play and the tests all drive the game through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/ad_overlay.h"
#include "platform/ads/simulated_network.h"
#include "platform/content/asset_catalog.h"
#include "platform/engine/analytics.h"
#include "platform/engine/audio.h"
#include "platform/engine/content_catalog.h"
#include "platform/engine/device.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/random.h"
#include "platform/engine/recording_device.h"
#include "platform/engine/world.h"

namespace app {

struct RuntimeSetup {
  std::filesystem::path data_dir;      // prefs and analytics; the user's data folder when empty
  bool in_memory = false;              // keep prefs and analytics in memory only (tests)
  std::filesystem::path scenes_dir;    // found by FindResourceDir when empty
  uint32_t seed = 0;
  bool sound = false;    // play through the sound device; otherwise silent, timed by the catalog
  bool window = false;   // a real device (rumble, links); otherwise a recording headless one
  bool scripted = false;  // scripted play: links are recorded only, downloads never reach the network
  bool mute = false;
  // Full-screen ads stay up until the player closes them; scripted play turns it on by command.
  bool hold_ads = false;
};

class GameRuntime {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit GameRuntime(RuntimeSetup setup);
  ~GameRuntime();

  engine::World& world() { return *world_; }
  engine::RecordingDevice& device() { return *device_; }
  ads::SimulatedNetwork& ads() { return *ads_; }  // the ads SDK: the bundled simulated network
  const content::AssetCatalog& catalog() const { return *catalog_; }
  engine::RecordingAnalyticsSink& recorded_events() { return recorded_; }  // every event of the run
  const std::filesystem::path& data_dir() const { return data_dir_; }
  const std::filesystem::path& scenes_dir() const { return scenes_dir_; }
  // "" or, in one line, which folder the game needs and did not find: nothing can run without it.
  const std::string& missing_folder() const { return missing_folder_; }

  std::string Load(std::string_view scene);  // "" or why it could not be loaded
  void Frame(float dt);                      // one frame of the given length
  void FixedFrames(int64_t frames);          // that many frames of kFixedStep

 private:
  std::filesystem::path data_dir_, scenes_dir_;
  std::string missing_folder_;
  std::unique_ptr<content::AssetCatalog> catalog_;
  std::unique_ptr<engine::AudioBackend> audio_;
  std::unique_ptr<engine::RecordingDevice> device_;
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::AnalyticsSink> analytics_file_;
  engine::RecordingAnalyticsSink recorded_;
  std::unique_ptr<engine::AnalyticsSink> analytics_;  // the file and the record together
  std::unique_ptr<engine::Random> random_;
  std::unique_ptr<engine::SceneLoader> scenes_;
  std::unique_ptr<ads::SimulatedNetwork> ads_;  // before the world: outlives the behaviours that hold its ads
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<AdOverlay> ad_overlay_;  // what the network shows over the game
};

}  // namespace app

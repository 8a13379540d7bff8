// Worlds for the mixing mode and its fruit popup, built in code: the factory controller with
// its sparkles and tool tables, the ad presenter with a recording ad handler, and helpers to
// touch, tween and animate objects the way the scene data will.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ads_handler.h"
#include "ads/show_ad.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_mode_f_live.h"
#include "platform/engine/animation.h"
#include "platform/engine/device.h"
#include "platform/engine/tween.h"
#include "tests/frame/frame_world.h"

#include "tests/selection/fake_ads.h"

namespace game::testing {

class MixingStageTest : public FrameTest {
 protected:
  MixingStageTest();
  ~MixingStageTest() override;

  // Touch, as a finger would: one event per frame.
  void Press(engine::Vec3 at);
  void Move(engine::Vec3 at);
  void Release(engine::Vec3 at);
  void Drag(engine::GameObject& item, engine::Vec3 to);  // press on it, move to `to`, let go
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Scene data in code.
  engine::GameObject& Sprite(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                             engine::Vec2 size = {1, 1}, int order = 0);
  engine::GameObject& Hidden(const std::string& name, engine::GameObject* parent = nullptr);
  static void AddTween(engine::GameObject& o, const char* id, float seconds, engine::Binding done = {},
                       engine::LoopType loop = engine::LoopType::kNone);
  // A tween that moves the object, so that a pause shows.
  static void AddMoveTween(engine::GameObject& o, const char* id, engine::Vec3 to, float seconds);
  static engine::Binding CallOn(engine::GameObject& target, const char* method);
  static engine::Binding Hide(engine::GameObject& target);
  // A state whose clip lasts `length` seconds and calls `events` (time, method) by name.
  static void AddState(engine::GameObject& o, const char* state, float length,
                       std::vector<std::pair<float, const char*>> events = {}, bool loop = false);
  static bool Restarted(const engine::GameObject* o, const char* id);  // the scene tween runs

  // What was seen since the last call.
  std::vector<std::string> Sparkles();                 // names of the particle objects played
  std::vector<std::string> Events() { return analytics.Drain(); }
  std::vector<engine::DeviceRequest> DeviceRequests() {
    return static_cast<engine::HeadlessDevice&>(world.device()).Drain();
  }
  static std::vector<std::string> LogLines();

  IceCreamMaking_F_Live* factory = nullptr;  // TaskParticles_<i>, DecoreParticles_<i>
  PickerFakeAds* ads = nullptr;               // made by MakeAds
  void MakeAds();                            // an ad handler and the presenter
};

// The mixing mode, its five drag items, the bowl, the beater and the table.
class MixingTest : public MixingStageTest {
 protected:
  MixingTest();
  void StartMode();  // shows the mode and runs its first frame

  MixingMode_F_Live* mode = nullptr;
  engine::GameObject* mode_object = nullptr;
  engine::GameObject* zone = nullptr;       // the drop zone, x -2..2, y -1..3
  engine::GameObject* item[5] = {};         // milk, egg 1, egg 2, fruit bowl, mixer
  engine::GameObject* group[5] = {};
  engine::GameObject* hint[5] = {};
  engine::GameObject* bowl_hint = nullptr;
  engine::GameObject* pivot = nullptr;
  engine::GameObject* main_bowl = nullptr;
  engine::GameObject* bowl_back = nullptr;
  engine::GameObject* bowl_front = nullptr;
  engine::GameObject* ingredient[6] = {};
  engine::GameObject* milk_stream = nullptr;
  engine::GameObject* cracked[2] = {};
  engine::GameObject* fruit_bowl_button = nullptr;
  engine::GameObject* popup = nullptr;
  engine::GameObject* single_fruit[3] = {};
  engine::GameObject* beater[4] = {};       // group, body, blade, hint
  engine::GameObject* salt = nullptr;
  engine::GameObject* jug = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* beater_picker = nullptr;
};

}  // namespace game::testing

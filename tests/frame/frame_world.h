// A world for the game's frame: fixed 1/60 s steps, a seeded random source, a sound holder
// whose cues are named "<bank>/<index>", a scene loader that only counts requests, and an
// analytics sink and prefs store that tests can read.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_manager.h"
#include "frame/game_manager_f_live.h"
#include "frame/sound_controller.h"
#include "platform/engine/analytics.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// Knows no scene but counts every attempt to load one.
class CountingLoader : public engine::SceneLoader {
 public:
  bool Exists(std::string_view name) const override {
    requests.emplace_back(name);
    return false;
  }
  std::string Build(engine::World&, std::string_view) override { return "not built"; }
  mutable std::vector<std::string> requests;
};

class FrameTest : public ::testing::Test {
 protected:
  FrameTest();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr, engine::Vec3 at = {}) {
    engine::GameObject& o = world.Create(name, parent);
    o.SetLocalPosition(at);
    return o;
  }
  // A sound holder with every bank filled to the size the game needs.
  SoundController& MakeSoundHolder(const std::string& name = "SoundController");
  // Cues played since the last call, as "<bank>/<index>".
  std::vector<std::string> Cues();

  engine::Random random{1234};
  engine::RecordingAnalyticsSink analytics;
  engine::PrefsStore prefs = engine::PrefsStore::InMemory();
  CountingLoader loader;
  engine::World world;
};

}  // namespace game::testing

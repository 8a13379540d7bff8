// Every scene the game ships loads and passes every check, against the real content catalog.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_runtime.h"
#include "platform/engine/log.h"
#include "platform/scenefile/scene_library.h"

namespace app {
namespace {

TEST(ShippedScenes, EverySceneIsValid) {
  engine::Log::SetEcho(false);
  RuntimeSetup setup;
  setup.in_memory = true;
  GameRuntime runtime(std::move(setup));
  EXPECT_TRUE(runtime.catalog().problems().empty()) << runtime.catalog().problems().front();
  scenefile::SceneLibrary library(runtime.scenes_dir(), runtime.catalog());
  const auto names = library.Names();
  for (const char* expected : {"Splash", "MainMenu", "ModeSelection", "Demo"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  EXPECT_EQ(library.ValidateAll(runtime.world()), "");
}

// Things on the factory table stand apart, so a finger on one never lands on another.
TEST(ShippedScenes, TheSaltStandsClearOfTheMilkBottle) {
  engine::Log::SetEcho(false);
  RuntimeSetup setup;
  setup.in_memory = true;
  GameRuntime runtime(std::move(setup));
  ASSERT_EQ(runtime.Load("IceCreamFactoryScene"), "");
  runtime.world().Step(1.0f / 60);
  const engine::GameObject* salt = runtime.world().Find("Modes/Mixing/Salt");
  const engine::GameObject* milk = runtime.world().Find("Modes/Mixing/MilkGroup/MilkBottle");
  ASSERT_TRUE(salt && milk && salt->sprite() && milk->collider());
  const engine::Rect a = salt->sprite()->WorldBounds(), b = milk->collider()->WorldBounds();
  const float gap = std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
  EXPECT_GE(gap, 0.3f) << "salt and milk overlap or touch";
}

}  // namespace
}  // namespace app

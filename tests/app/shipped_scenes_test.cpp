// Every scene the game ships loads and passes every check, against the real content catalog.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace app

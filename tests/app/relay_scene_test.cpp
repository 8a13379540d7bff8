// Relay events in scene data: every name a mode or the frame registered is answered on both
// sides, and a name nobody registered refuses the scene, naming its place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/scenefile/scene_library.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(RelayScene, AnEventNobodyRegisteredIsRefusedWhenTheSceneLoads) {
  engine::SimpleCatalog catalog;
  catalog.accept_any = true;
  engine::World world(engine::Services{&catalog});
  scenefile::SceneLibrary scenes(ICECREAM_GAME_FIXTURES, catalog);
  world.SetSceneLoader(&scenes);

  const std::string error = world.LoadSceneNow("RelayTypos");
  EXPECT_THAT(error, HasSubstr("clips.factory.events[4].method: 'Jug' has no behaviour with a method "
                               "'FruitAnimationComplete'"));
  EXPECT_THAT(error, HasSubstr("clips.shop.events[3].method: 'Tag' has no behaviour with a method "
                               "'Set_WeightTagTxt'"));
  for (const char* answered : {"'PourSound'", "'FruitAnimationCompleted'", "'MilkBottleCap_AnimCompleted'",
                               "'PlayTagSound'", "'ScissorSound'", "'KnifeAnimationCompleted'",
                               "'AnimateFruit6_Piece2'"})
    EXPECT_THAT(error, Not(HasSubstr("method " + std::string(answered)))) << answered;
  EXPECT_EQ(world.scene_name(), "") << "the scene is refused whole";
}

}  // namespace

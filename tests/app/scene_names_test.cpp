// Names in scene data that the game's tables must know: a relay event that nobody registered or
// a cue bank the sound holder lacks refuses the scene, naming its place; every known one passes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/scenefile/scene_library.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SceneNames, AnUnknownRelayEventOrCueBankIsRefusedWhenTheSceneLoads) {
  engine::SimpleCatalog catalog;
  catalog.accept_any = true;
  engine::World world(engine::Services{&catalog});
  scenefile::SceneLibrary scenes(ICECREAM_GAME_FIXTURES, catalog);
  world.SetSceneLoader(&scenes);

  const std::string error = world.LoadSceneNow("NameTypos");
  EXPECT_THAT(error, HasSubstr("clips.factory.events[4].method: 'Jug' has no behaviour with a method "
                               "'FruitAnimationComplete'"));
  EXPECT_THAT(error, HasSubstr("clips.shop.events[3].method: 'Tag' has no behaviour with a method "
                               "'Set_WeightTagTxt'"));
  EXPECT_THAT(error, HasSubstr("Horn: behaviours[0].Bank: expected one of GameSounds, Buttons,"));
  EXPECT_THAT(error, Not(HasSubstr("Bell:")));
  for (const char* answered : {"'PourSound'", "'FruitAnimationCompleted'", "'MilkBottleCap_AnimCompleted'",
                               "'PlayTagSound'", "'ScissorSound'", "'KnifeAnimationCompleted'",
                               "'AnimateFruit6_Piece2'"})
    EXPECT_THAT(error, Not(HasSubstr("method " + std::string(answered)))) << answered;
  EXPECT_EQ(world.scene_name(), "") << "the scene is refused whole";
}

}  // namespace

// Cake topping: the cake, the cream-covered cake and the decorations of the saved shape and
// cream, the tool onto the cake, and the scene's events on to Next and the decoration.
#include <string>

#include "cake/cake_mode_drags.h"
#include "cake/cake_topping_mode.h"
#include "platform/engine/animation.h"
#include "platform/engine/prefs_store.h"
#include "tests/cake/cake_mode_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using G = GameManager_F_Live;

class Topping : public CakeModeTest {
 protected:
  // Saved choices must be in prefs before this call, because it ends in Start, which shows the
  // mode and runs its first frame. The extra parts are made between Begin and Bind, since the
  // fields refer to them by path.
  void Build() {
    CakeToppingMode& mode = Begin<CakeToppingMode, CakeToppingMode_DragScript>(2);
    AddRelayedClip(*tool, 1, {});
    engine::Value layers = Parts("Layer", 3);
    Sprite(*root, "Covered");
    engine::Value decorations = Parts("Deco", 3, true);
    for (int i = 0; i < 3; ++i) AddSceneTweens(*Deco(i), {"ColorOff_ToppingAnimations"});
    AddSceneTweens(*world.Find("Mode/Covered"), {"ColorOn_ToppingCake"});
    engine::Value trays = Parts("Tray", 2);
    Sparkle(*root, "Final0");
    Sparkle(*root, "Final1");
    // Made outside "Mode", so hiding the mode does not hide it too. An object of that name already
    // in the world is kept.
    if (!world.Find("Decorating")) Make("Decorating").SetActive(false);
    loading = &MakeLoading();
    engine::Value fields = {{"BakedCakeObjects", layers},
                            {"ToppingCake", "Mode/Covered"},
                            {"CakeTopping_Animations", decorations},
                            {"RoundBakedCakeFull_Sprites", Ids("round", 2)},
                            {"HeartBakedCakeFull_Sprites", Ids("heart", 2)},
                            {"StarBakedCakeFull_Sprites", Ids("star", 2)},
                            {"RoundToppingCake_Sprites", Ids("covered_round", 4)},
                            {"HeartToppingCake_Sprites", Ids("covered_heart", 4)},
                            {"StarToppingCake_Sprites", Ids("covered_star", 4)},
                            {"Tray_Objs", trays},
                            {"TraySprites", Ids("tray", 3)},
                            {"TaskParticles", {"Mode/Final0", "Mode/Final1"}},
                            {"LoadingObj", "Loading"},
                            {"CakeDecoration", "Decorating"}};
    // Fills twelve lists, one for each shape and cream, under keys such as
    // HeartCakeTopping_Color3Sprites. The third cream gets two ids instead of three, one fewer
    // than the decorations, to exercise a list that runs short.
    for (const char* shape : {"Round", "Heart", "Star"})
      for (int c = 1; c <= 4; ++c)
        fields[std::string(shape) + "CakeTopping_Color" + std::to_string(c) + "Sprites"] =
            Ids(std::string(shape) + std::to_string(c), c == 3 ? 2 : 3);
    Bind(mode, fields);
    Start();
  }
  engine::GameObject* Deco(int i) { return world.Find("Mode/Deco" + std::to_string(i)); }

  engine::GameObject* loading = nullptr;
};

// Both saved numbers count from zero: shape 1 picks the heart lists, and cream 2 picks
// covered_heart_3 and the Heart3 decorations.
TEST_F(Topping, AHeartCakeWithTheThirdCreamIsDressedInThatCreamsDecorations) {
  prefs.SetInt("CurrentShapeSelected_IceCream", 1);
  prefs.SetInt("CurrentSelected_CakeCream", 2);
  Build();
  // SetUp left this flag true, so false here shows that it was cleared while the mode was built
  // and started.
  EXPECT_FALSE(G::Item_1_Dragged);
  EXPECT_EQ(world.Find("Mode/Layer1")->local_position(), (engine::Vec3{-0.03f, -0.35f, 0}));
  EXPECT_EQ(world.Find("Mode/Layer2")->local_position(), (engine::Vec3{0, 0.03f, 0}));
  EXPECT_EQ(world.Find("Mode/Covered")->local_position(), (engine::Vec3{0, 0.1f, 0}));
  EXPECT_EQ(SpriteOf(world.Find("Mode/Layer1")), "heart_2");
  EXPECT_EQ(SpriteOf(world.Find("Mode/Covered")), "covered_heart_3");
  // The third cream's list has two decorations: the third keeps its scene state.
  EXPECT_EQ(SpriteOf(Deco(0)), "Heart3_1");
  EXPECT_EQ(SpriteOf(Deco(1)), "Heart3_2");
  EXPECT_TRUE(Shown(Deco(0)) && Shown(Deco(1)));
  EXPECT_FALSE(Shown(Deco(2)));
}

// Each choice lies past its lists: there are three shapes, four creams, and three tray ids at
// indexes 0 to 2, so tray 3 is just one too far. Each falls back to its first entry.
TEST_F(Topping, OutOfRangeChoicesDressARoundCakeInTheFirstCream) {
  prefs.SetInt("CurrentShapeSelected_IceCream", 4);
  prefs.SetInt("CurrentSelected_CakeCream", 11);
  prefs.SetInt("CurrentTraySelected_IceCream", 3);
  Build();
  EXPECT_EQ(SpriteOf(world.Find("Mode/Covered")), "covered_round_1");
  EXPECT_EQ(SpriteOf(Deco(2)), "Round1_3");
  EXPECT_EQ(SpriteOf(world.Find("Mode/Tray1")), "tray_1");
}

TEST_F(Topping, TheToolKeepsItsOrderGoesBackWhenItMissesAndOnTheCakeFadesTheCoveredCakeIn) {
  Build();
  Press(kToolHome);
  EXPECT_EQ(OrderOf(tool), 61) << "the tool's press changes no order";
  // The release point is at x 1.2 while the cake ends at 1, so touching the cake's edge does not
  // count as a drop on it.
  Move(kOverCakeEdge);
  Release(kOverCakeEdge);
  EXPECT_EQ(tool->position(), kToolHome);
  EXPECT_EQ(OrderOf(tool), 61);
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));
  // The cues were read just above, so the check below sees only those of this second drag.
  Drag(kToolHome, kOnCake);
  // The tool was let go at (0.5, 0.5) but is moved to a fixed working position, wherever on the
  // cake it was dropped.
  EXPECT_EQ(tool->local_position(), (engine::Vec3{-2.5f, 3, 0}));
  EXPECT_TRUE(tool->animator()->enabled());
  EXPECT_TRUE(TweenPlaying(world.Find("Mode/Covered"), "ColorOn_ToppingCake"));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/24"));
}

TEST_F(Topping, TheScenesEventsFadeTheDecorationsShowNextAndNextLeadsToTheDecoration) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  // Calls the mode's methods by name, the way the scene's events reach them.
  root->Call("ColorOff_ToppingAnimations");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(TweenPlaying(Deco(i), "ColorOff_ToppingAnimations")) << i;
  root->Call("PlayFinalParticles");
  EXPECT_THAT(Cues(), ElementsAre("ParticlesSounds/0", "VoiceSounds/18"));
  EXPECT_THAT(Sparkles(), ElementsAre("Final0", "Final1"));
  EXPECT_TRUE(Shown(next));
  root->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  // Start emptied the event record, so only what was logged after it can appear here.
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(root->active_self());
  // The mode's object is already inactive at this point, so whatever brings up the decoration must
  // keep running without it.
  Seconds(10.1f);
  EXPECT_TRUE(Shown(world.Find("Decorating")));
}

}  // namespace
}  // namespace game::testing

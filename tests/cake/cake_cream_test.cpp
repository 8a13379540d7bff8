// Cake cream: the cake and the cone of the saved choices, the cone onto the cake, the cream
// animation of the cake's shape dressed in the cream's colour, and Next to the topping.
#include <string>

#include "cake/cake_cream_mode.h"
#include "cake/cake_mode_drags.h"
#include "platform/engine/animation.h"
#include "platform/engine/prefs_store.h"
#include "tests/cake/cake_mode_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using G = GameManager_F_Live;

// Builds a cream scene with one animation per cake shape, starts the mode and drops the cone on
// the cake. The saved shape picks the cake sprite, its place and the animation; the saved cream
// picks the cone sprite and the colours that CreamAnimationsScript puts on the round animation.
// The drop hides the cone and starts the chosen animation, whose last event calls back into the
// mode to show Next. Choices must be saved before Build, since the mode has already applied them
// when Build returns.
class Creaming : public CakeModeTest {
 protected:
  void Build() {
    CakeCreamMode& mode = Begin<CakeCreamMode, CakeCreamMode_DragScript>(2);
    engine::Value cake_parts = Parts("CakePart", 1);
    engine::Value trays = Parts("Tray", 2);
    engine::GameObject& layer = Hidden(*root, "Layer");
    const char* states[] = {"CreamAnimation", "CreamAnimation_Heart", "CreamAnimation_Star"};
    // The layer that holds the animations comes first in this list, so the animation of shape i
    // ends up at index i + 1.
    engine::Value animations = {"Mode/Layer"};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& a = Hidden(layer, "Anim" + std::to_string(i));
      // The event sits at the very end of the 1.5 second state, so the mode hears of it when the
      // animation is over.
      AddRelayedStates(a, {states[i]}, 1.5f, {{1.5f, "CreamAnimationCompleted_CakeCreamMode"}});
      animations.push_back(a.Path());
    }
    // The round animation's own cone and two decorations, dressed by the script.
    engine::GameObject& round = *world.Find("Mode/Layer/Anim0");
    Sprite(round, "Cone");
    Sprite(round, "Deco0");
    Sprite(round, "Deco1");
    CreamAnimationsScript& script = round.AddBehaviour<CreamAnimationsScript>();
    AddSceneTweens(*next, {"MoveOut_NextButton"});
    loading = &MakeLoading();
    Bind(mode, {{"Cream_Objs", {"Mode/Tool"}},
                {"CreamCone_Sprites", Ids("cone", 4)},
                {"Cake_Objs", cake_parts},
                {"RoundBakedCakeFull_Sprites", Ids("round", 2)},
                {"HeartBakedCakeFull_Sprites", Ids("heart", 2)},
                {"StarBakedCakeFull_Sprites", Ids("star", 2)},
                {"Tray_Objs", trays},
                {"TraySprites", Ids("tray", 3)},
                {"Canvas_CreamAnim_Objs", animations},
                {"LoadingObj", "Loading"}});
    // The fourth colour has one sprite where the others have two. Two decorations are bound, so
    // this is the case of a list shorter than the objects it dresses.
    Bind(script, {{"Canvas_CreamCone", "Mode/Layer/Anim0/Cone"},
                  {"CakeTopping_Animations", {"Mode/Layer/Anim0/Deco0", "Mode/Layer/Anim0/Deco1"}},
                  {"ToppingCake_Color1Sprites", Ids("deco_white", 2)},
                  {"ToppingCake_Color2Sprites", Ids("deco_pink", 2)},
                  {"ToppingCake_Color3Sprites", Ids("deco_brown", 2)},
                  {"ToppingCake_Color4Sprites", Ids("deco_blue", 1)}});
    Start();
  }
  engine::GameObject* Animation(int i) { return world.Find("Mode/Layer/Anim" + std::to_string(i)); }

  engine::GameObject* loading = nullptr;
};

TEST_F(Creaming, TheCakeAndTheConeFollowTheSavedChoicesAndOnlyTheShapesAnimationPlays) {
  struct Case {
    int shape, cream;
    engine::Vec3 cake_at;
    const char *cake, *cone;
    int animation;
  };
  // The saved cream counts from 0 and the sprite names from 1, so cream 3 expects "cone_4". The
  // cake is the second sprite of its shape's list whichever shape is saved.
  const Case cases[] = {
      {0, 3, {0.3f, -0.4f, 0}, "round_2", "cone_4", 0},
      {1, 0, {0.3f, -0.6f, 0}, "heart_2", "cone_1", 1},
      {2, 1, {0.3f, 0, 0}, "star_2", "cone_2", 2},
      {5, 8, {0.3f, -0.4f, 0}, "round_2", "cone_1", 0},  // out of range: the first shape and cream
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    prefs.SetInt("CurrentShapeSelected_IceCream", c.shape);
    prefs.SetInt("CurrentSelected_CakeCream", c.cream);
    Build();
    EXPECT_EQ(world.Find("Mode/CakePart0")->local_position(), c.cake_at);
    EXPECT_EQ(SpriteOf(world.Find("Mode/CakePart0")), c.cake);
    // Checked before the drag, while the cone is still on show.
    EXPECT_EQ(SpriteOf(tool), c.cone);
    Drag(kToolHome, kOnCake);
    EXPECT_FALSE(Shown(tool)) << "the cone goes into the animation";
    EXPECT_TRUE(Shown(world.Find("Mode/Layer")));
    // Checks all three, so an animation of another shape left showing fails as surely as the right
    // one missing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(Animation(i)), i == c.animation) << i;
    EXPECT_TRUE(Animation(c.animation)->animator()->enabled());
    root->Destroy();
    loading->Destroy();
    Frames(1);
    // The list outlives the mode, and would otherwise still hold the hints of the one just
    // destroyed.
    hints.clear();
  }
}

TEST_F(Creaming, TheFourthCreamDressesTheAnimationInItsOwnColour) {
  // Just the cream is saved, and the objects checked below belong to the round animation, Anim0.
  prefs.SetInt("CurrentSelected_CakeCream", 3);
  Build();
  Drag(kToolHome, kOnCake);
  EXPECT_EQ(SpriteOf(world.Find("Mode/Layer/Anim0/Cone")), "cone_4");
  EXPECT_EQ(SpriteOf(world.Find("Mode/Layer/Anim0/Deco0")), "deco_blue_1");
  // The one blue sprite went to Deco0, so Deco1 keeps the sprite it was built with.
  EXPECT_EQ(SpriteOf(world.Find("Mode/Layer/Anim0/Deco1")), "scene_Deco1") << "a shorter colour list dresses less";
}

TEST_F(Creaming, AConeOverTheEdgeGoesBackAtOrder61) {
  Build();
  Press(kToolHome);
  // The cone is raised to 100 while held; going back to 61 below shows that a failed drop undoes
  // this.
  EXPECT_EQ(OrderOf(tool), 100);
  Move(kOverCakeEdge);
  Release(kOverCakeEdge);
  EXPECT_EQ(tool->position(), kToolHome);
  EXPECT_EQ(OrderOf(tool), 61);
  EXPECT_TRUE(Shown(hints[0]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));
}

TEST_F(Creaming, TheAnimationsLastEventShowsNextWhichLeadsToTheTopping) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  Drag(kToolHome, kOnCake);
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "ParticlesSounds/7"));
  // Throws away the sparkle of the drop, so the "Task5" found later belongs to the end of the
  // animation.
  Sparkles();
  // 1.4 seconds is just short of the event at 1.5, and the next 0.2 carries the clock to 1.6, just
  // past it.
  Seconds(1.4f);
  EXPECT_FALSE(Shown(next));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(next));
  EXPECT_THAT(Cues(), ElementsAre("VoiceSounds/6", "ParticlesSounds/2"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));

  next->Add<engine::BoxCollider>();
  root->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  // active_self looks at the layer's own switch, so the layer must be turned off itself and not
  // just hidden along with its parent.
  EXPECT_FALSE(world.Find("Mode/Layer")->active_self());
  EXPECT_FALSE(root->active_self());
  Seconds(10.1f);
  EXPECT_TRUE(Shown(factory->Modes[10].get()));
}

}  // namespace
}  // namespace game::testing

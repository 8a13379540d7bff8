// The baking mode: the tin, batter and cake of the saved shape, the tin into the oven, the ten
// seconds of baking with a buzz a second, Off when it lights up, and Next to the tray picker.
#include <string>
#include <vector>

#include "cake/baking_mode_cake_making.h"
#include "cake/cake_mode_drags.h"
#include "platform/engine/prefs_store.h"
#include "tests/cake/cake_mode_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using G = GameManager_F_Live;

// Builds a small baking scene under "Mode", starts the mode and plays it through drags, taps and
// simulated seconds. Build makes the layers and oven objects, binds them to the mode's fields by
// path and then starts it, so a saved shape must be in prefs before Build runs. The tests then
// follow the child's path: the tin goes into the oven, On starts the bake, Off ends it and Next
// leads on. Cues, Sparkles and Buzzes give what has happened since they were last read, so the
// order of those reads matters.
class Baking : public CakeModeTest {
 protected:
  void Build() {
    BakingMode_CakeMaking& mode = Begin<BakingMode_CakeMaking, BakingModeDrag_CakeMaking>(4, "ItemsFaded_Indications");
    layers = Parts("Layer", 5);
    Button(*root, "Oven0", {3, 3, 0}, *root, "OvenDoor_ButtonClicked");
    Button(*root, "Oven1", {6, 3, 0}, *root, "Oven_OnButtonClicked", false);
    Button(*root, "Oven2", {6, 0, 0}, *root, "Oven_OffButtonClicked", false);
    Hidden(*root, "Oven3");
    // The tests rely on this order: 0 is the door, 1 the On button, 2 the Off button, and 3 the
    // object that shows while the oven is running.
    oven = {"Mode/Oven0", "Mode/Oven1", "Mode/Oven2", "Mode/Oven3"};
    AddSceneTweens(*world.Find("Mode/Oven0"), {"Open_OvenDoor"});
    AddSceneTweens(*tool, {"Move_BowlInOven", "Scale_BowlInOven"});
    AddSceneTweens(*world.Find("Mode/Layer1"), {"ColorOff_UnBakedDough"});
    AddSceneTweens(*world.Find("Mode/Layer4"), {"ColorOn_BakedDough"});
    timer = &Hidden(*root, "Timer");
    clock = &Hidden(*root, "Clock");
    AddSceneTweens(*clock, {"MoveIn_ClockTimer"});
    AddSceneTweens(Child(*root, "Chef"), {"MoveOff_Character"});
    AddSceneTweens(*next, {"MoveOut_NextButton"});
    loading = &MakeLoading();
    // The sprite lists run round, heart, star, the same order as the saved shapes 0, 1 and 2.
    Bind(mode, {{"CakeBowl_Sprites", {"tin_round", "tin_heart", "tin_star"}},
                {"CakeBowlFront_Sprites", {"rim_round", "rim_heart", "rim_star"}},
                {"RoundShapes_Mixtures", Ids("batter_round", 2)},
                {"HeartShapes_Mixtures", Ids("batter_heart", 2)},
                {"StarShapes_Mixtures", Ids("batter_star", 2)},
                {"Baked_RoundShapes_Mixtures", Ids("baked_round", 2)},
                {"Baked_HeartShapes_Mixtures", Ids("baked_heart", 2)},
                {"Baked_StarShapes_Mixtures", Ids("baked_star", 2)},
                {"MainBowl_Ingredients", layers},
                {"OvenObjects", oven},
                {"Timer", "Mode/Timer"},
                {"ClockTimer", "Mode/Clock"},
                {"Character", "Mode/Chef"},
                {"LoadingObj", "Loading"}});
    // Comes after Bind because the mode dresses its layers on starting: their sprites and places
    // are already checked right after Build returns.
    Start();
  }
  engine::GameObject* Layer(int i) { return world.Find("Mode/Layer" + std::to_string(i)); }
  engine::GameObject* Oven(int i) { return world.Find("Mode/Oven" + std::to_string(i)); }
  std::vector<int> LayerOrders() {
    std::vector<int> orders;
    for (int i = 0; i < 5; ++i) orders.push_back(OrderOf(Layer(i)));
    return orders;
  }
  // Tin in, the oven's on button pressed; the cues and sparkles so far are forgotten.
  void SwitchOn() {
    // The order counts: the tin goes in, then the mode is told to enable the On button, then that
    // button is tapped.
    Drag(kToolHome, kOnCake);
    world.Find("Mode")->Call("Enable_OvenOnButton");
    Tap(*Oven(1));
    // Read just to empty both lists, so a later check sees what came after the oven was switched
    // on.
    Cues(), Sparkles();
  }

  engine::Value layers, oven;
  engine::GameObject *timer = nullptr, *clock = nullptr, *loading = nullptr;
};

TEST_F(Baking, TheTinBatterAndCakeFollowTheSavedShapeAndAnythingElseBakesARoundCake) {
  struct Case {
    int saved;
    const char* tin;
    const char* batter;
    engine::Vec3 batter_at;
    const char* cake;
    engine::Vec3 cake_at;
    float cake_scale;
  };
  // Each batter and cake list holds two sprites and the second is expected, hence the "_2". The
  // values 7 and -1 lie beyond either end of the three shapes and must give the same result as 0.
  const Case cases[] = {
      {0, "tin_round", "batter_round_2", {-0.1f, -3.4f, 0}, "baked_round_2", {-0.23f, -1.3f, 0}, 0.9f},
      {1, "tin_heart", "batter_heart_2", {0.18f, -3.4f, 0}, "baked_heart_2", {-0.02f, -1.29f, 0}, 1},
      {2, "tin_star", "batter_star_2", {-0.05f, -2.65f, 0}, "baked_star_2", {-0.02f, -1.39f, 0}, 1},
      {7, "tin_round", "batter_round_2", {-0.1f, -3.4f, 0}, "baked_round_2", {-0.23f, -1.3f, 0}, 0.9f},
      {-1, "tin_round", "batter_round_2", {-0.1f, -3.4f, 0}, "baked_round_2", {-0.23f, -1.3f, 0}, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    prefs.SetInt("CurrentShapeSelected_IceCream", c.saved);
    Build();
    EXPECT_FALSE(G::Item_1_Dragged);
    EXPECT_EQ(SpriteOf(Layer(0)), c.tin);
    EXPECT_EQ(SpriteOf(Layer(1)), c.batter);
    EXPECT_EQ(Layer(1)->local_position(), c.batter_at);
    EXPECT_EQ(SpriteOf(Layer(4)), c.cake);
    EXPECT_EQ(Layer(4)->local_position(), c.cake_at);
    EXPECT_FLOAT_EQ(Layer(4)->local_scale().x, c.cake_scale);
    // The next round builds objects at the same paths, so the old ones are destroyed and a frame
    // is run before anything is looked up again.
    root->Destroy();
    loading->Destroy();
    Frames(1);
    hints.clear();
    // Set to true so that the check after the next Build proves the flag was cleared, not merely
    // left alone.
    G::Item_1_Dragged = true;
  }
}

TEST_F(Baking, ATinReleasedOnTheOvensEdgeSpringsBackAndOneInsideGoesInForGood) {
  Build();
  Press(kToolHome);
  // The batter (Layer1) and the cake (Layer4) share an order in all three states, 63 here, 17 at
  // rest and 53 in the oven, as one fades out while the other fades in.
  EXPECT_EQ(LayerOrders(), (std::vector<int>{62, 63, 64, 61, 63}));
  EXPECT_FALSE(Shown(hints[0]));
  EXPECT_TRUE(Shown(hints[1]));
  Move(kOverCakeEdge);
  Release(kOverCakeEdge);
  EXPECT_EQ(tool->position(), kToolHome);
  EXPECT_EQ(LayerOrders(), (std::vector<int>{15, 17, 20, 9, 17}));
  EXPECT_TRUE(Shown(hints[0]));
  EXPECT_FALSE(Shown(hints[1]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));

  Drag(kToolHome, kOnCake);
  EXPECT_TRUE(G::Item_1_Dragged);
  EXPECT_EQ(tool->local_position(), (engine::Vec3{-0.25f, -0.6f, 0}));
  // Each layer sits exactly 10 below its order while held, for example 62 becomes 52 and 61
  // becomes 51, so the stacking within the tin is unchanged.
  EXPECT_EQ(LayerOrders(), (std::vector<int>{52, 53, 54, 51, 53}));
  EXPECT_TRUE(TweenPlaying(tool, "Move_BowlInOven"));
  EXPECT_FALSE(Shown(hints[0]) || Shown(hints[1]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "ParticlesSounds/7"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));
  EXPECT_EQ(tool->collider(), nullptr) << "once in, the tin cannot be picked up again";
}

TEST_F(Baking, TheOvenBakesTenSecondsBuzzingEverySecondAndOffLightsUpAfterEleven) {
  Build();
  SwitchOn();
  EXPECT_TRUE(Shown(Oven(3)));
  EXPECT_FALSE(Touchable(Oven(1)));
  EXPECT_TRUE(Shown(timer) && Shown(clock));
  EXPECT_TRUE(TweenPlaying(Layer(1), "ColorOff_UnBakedDough"));
  EXPECT_TRUE(TweenPlaying(Layer(4), "ColorOn_BakedDough"));

  // At 10.5 seconds the bake is over and the timer gone; the further 0.6 makes 11.1, just past the
  // moment Off comes alive.
  Seconds(10.5f);
  EXPECT_FALSE(Shown(timer));
  EXPECT_FALSE(Touchable(Oven(2))) << "Off stays dead until the oven has settled";
  Seconds(0.6f);
  EXPECT_TRUE(Touchable(Oven(2)));
  EXPECT_TRUE(Shown(hints[3]));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/23"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5", "Task1"));
  // Kept in a variable because reading the count restarts it. In 11.1 seconds a buzz a second
  // gives 11, or 12 if the first comes at once, so both are accepted.
  const int buzzes = Buzzes();
  EXPECT_GE(buzzes, 11);
  EXPECT_LE(buzzes, 12);

  Tap(*Oven(2));
  EXPECT_FALSE(Shown(Oven(3)));
  EXPECT_TRUE(Shown(next));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/37", "VoiceSounds/9"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task9", "Task10"));
  // Long enough for about three more buzzes if the repeat were still running.
  Seconds(3);
  EXPECT_EQ(Buzzes(), 0) << "Off stops the buzzing";
}

TEST_F(Baking, TheDoorOpensOnce) {
  Build();
  Tap(*Oven(0));
  EXPECT_TRUE(TweenPlaying(Oven(0), "Open_OvenDoor"));
  EXPECT_FALSE(Touchable(Oven(0)));
}

TEST_F(Baking, NextAsksForAnInterstitialAndLeadsToTheTrayPicker) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  // Without a collider on Next, finding it untouchable after the click would prove little.
  next->Add<engine::BoxCollider>();
  world.Find("Mode")->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(Touchable(next));
  EXPECT_TRUE(TweenPlaying(next, "MoveOut_NextButton"));
  // The tray picker is looked for once 10.1 simulated seconds have passed, so the test does not
  // fix the exact moment it appears.
  Seconds(10.1f);
  EXPECT_TRUE(Shown(factory->Modes[6].get()));
}

}  // namespace
}  // namespace game::testing

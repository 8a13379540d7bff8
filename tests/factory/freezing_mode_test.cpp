// The freezing mode: the chosen bowl and freezer, the door, the bowl's drag into the freezer,
// ten seconds of freezing plus one, Off, and Next.
#include <string>
#include <vector>

#include "factory/freezing_mode_drag_f_live.h"
#include "factory/freezing_mode_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/prefs_store.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using G = GameManager_F_Live;

// Where the bowl is built and where a refused drag must return it. The comparison is exact, so the
// drag has to restore the stored position, not just come close to it.
constexpr engine::Vec3 kBowlHome{-5, -2, 0};
constexpr engine::Vec3 kInFreezer{4.5f, 0.5f, 0};  // the freezer's inside spans x 3..5, y -1..1

// SetUp prepares only the sounds and the factory. Each test calls Build itself, because the mode
// reads the saved choices when it starts and a test may need to save some first.
class Freezing : public BowlModeTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    MakeFactory();
    // Fruits are numbered from 1 while the sprite lists start at 0, so fruit 3 selects entry 2 of
    // Fruits_MixingAnims, "mixture_3".
    G::FruitSelected_IceCreamMakng = 3;
    G::Item_1_Dragged = true;  // left over from the mode before
  }

  // The root stays inactive while its objects are made and bound, so the mode starts only once its
  // fields are filled. Build appends to layers and hints, so a test that calls it twice must clear
  // both vectors first.
  void Build() {
    root = &Make("Freezing");
    root->SetActive(false);
    mode = &root->AddBehaviour<FreezingMode_F_Live>();
    engine::GameObject& r = *root;
    bowl = &Sprite(r, "Bowl", kBowlHome);
    bowl->Add<engine::BoxCollider>();
    bowl->AddBehaviour<FreezingMode_Drag_F_Live>();
    AddSceneTweens(*bowl, {"Move_BowlInFreezer", "Scale_BowlInFreezer"});
    for (int i = 0; i < 4; ++i) layers.push_back(&Sprite(*bowl, "Layer" + std::to_string(i), {}, 1, 15));
    Sprite(r, "Inside", {4, 0, 0}, 2);
    Child(r, "Pivot");
    for (int i = 0; i < 4; ++i) hints.push_back(&Child(r, "Hint" + std::to_string(i)));
    // Only Hint0 is visible at first. Hint1 takes its place during the drag, Hint2 must be hidden
    // once On is pressed, and Hint3 appears when Off can be pressed.
    for (int i : {1, 2, 3}) hints[i]->SetActive(false);
    freezer = &Sprite(r, "Freezer");
    door = &Button(r, "Door", {-2, 4, 0}, r, "FreezerDoor_ButtonClicked");
    AddSceneTweens(*door, {"Open_FreezerDoor"});
    on = &Button(r, "On", {0, -4, 0}, r, "Freezer_OnButtonClicked", false);
    off = &Button(r, "Off", {2, -4, 0}, r, "Freezer_OffButtonClicked", false);
    timer = &Hidden(r, "Timer");
    clock = &Hidden(r, "Clock");
    AddSceneTweens(*clock, {"MoveIn_ClockTimer"});
    character = &Child(r, "Character");
    AddSceneTweens(*character, {"MoveOff_Character"});
    Sprite(r, "IceCreamBowl");
    Sprite(r, "IceCreamBowlFront");
    loading = &MakeLoading();
    // The bindings are paths from the scene's top, so they must match the names given above. Order
    // matters too: the ingredient list runs like layers, which lets LayerOrders compare entry by
    // entry.
    Bind(*mode, {
        {"DragItems", {"Freezing/Bowl"}},
        {"DragItems_Name", {"Bowl"}},
        {"DragItem_TargetOjects", {"Freezing/Inside"}},
        {"MainBowl_Ingredients",
         {"Freezing/Bowl/Layer0", "Freezing/Bowl/Layer1", "Freezing/Bowl/Layer2", "Freezing/Bowl/Layer3"}},
        {"CurrentDragItem_Pivot", "Freezing/Pivot"},
        {"ItemsFaded_Indications", {"Freezing/Hint0", "Freezing/Hint1", "Freezing/Hint2", "Freezing/Hint3"}},
        {"Freezer", "Freezing/Freezer"},
        {"FreezerObjects", {"Freezing/Door", "Freezing/On", "Freezing/Off"}},
        {"Fruits_MixingAnims", {"mixture_1", "mixture_2", "mixture_3"}},
        {"Timer", "Freezing/Timer"},
        {"ClockTimer", "Freezing/Clock"},
        {"Character", "Freezing/Character"},
        {"IceCreamBowl", "Freezing/IceCreamBowl"},
        {"IceCreamBowl_FrontImage", "Freezing/IceCreamBowlFront"},
        {"LoadingObj", "Loading"},
        {"Items", engine::Value::array()},
        {"MainBowl", "Freezing/Bowl"},
        {"ProgressBarObj", nullptr},
    });
    root->SetActive(true);
    Frames(1);
    // Empties the recorders, so that a test sees only what its own steps caused and not what the
    // start produced.
    Cues(), Sparkles(), Events();
  }

  std::vector<int> LayerOrders() const {
    std::vector<int> orders;
    for (const engine::GameObject* l : layers) orders.push_back(OrderOf(l));
    return orders;
  }
  // Skips the door and the drag by enabling the On button directly. Without that call the tap
  // would have nothing to press.
  void StartFreezing() {
    root->Call("Enable_FreezerOnButton");
    Tap(*on);
  }

  engine::GameObject* root = nullptr;
  FreezingMode_F_Live* mode = nullptr;
  engine::GameObject *bowl = nullptr, *freezer = nullptr, *door = nullptr, *on = nullptr, *off = nullptr;
  engine::GameObject *timer = nullptr, *clock = nullptr, *character = nullptr, *loading = nullptr;
  std::vector<engine::GameObject*> layers, hints;
};

TEST_F(Freezing, TheFreezerAndBowlFollowTheSavedChoicesAndTheFirstWhenNoneWasSaved) {
  struct Case {
    int saved;  // -1: never saved
    const char* freezer;
    const char* door;
    const char* bowl;
  };
  // The unsaved case has to run first: once the second case has written the preferences, "never
  // saved" can no longer be tested in this world.
  for (const Case& c : {Case{-1, "freezer_1", "door_1", "bowl_1"}, Case{2, "freezer_3", "door_3", "bowl_3"}}) {
    SCOPED_TRACE(c.saved);
    if (c.saved >= 0) {
      prefs.SetInt("CurrentFreezerSelected_IceCream", c.saved);
      prefs.SetInt("CurrentBowlSelected_IceCream", c.saved);
      // The old tree goes before Build makes another under the same name, since paths such as
      // "Freezing/IceCreamBowl" must lead to the new objects.
      root->Destroy();
      Frames(1);
      layers.clear(), hints.clear();
    }
    Build();
    EXPECT_EQ(SpriteOf(freezer), c.freezer);
    EXPECT_EQ(SpriteOf(door), c.door);
    EXPECT_EQ(SpriteOf(world.Find("Freezing/IceCreamBowl")), c.bowl);
    // The mixture follows the fruit chosen in SetUp, not the saved freezer or bowl, so it is the
    // same in both cases.
    EXPECT_EQ(SpriteOf(layers[1]), "mixture_3");
    EXPECT_FALSE(G::Item_1_Dragged);
  }
}

TEST_F(Freezing, TheDoorOpensOnceAndTheBowlGoesBackWhenReleasedOutside) {
  Build();
  Tap(*door);
  EXPECT_FALSE(Touchable(door));
  EXPECT_TRUE(TweenPlaying(door, "Open_FreezerDoor"));

  Press(kBowlHome);
  Move({0, 2, 0});
  // Layer 3 gets the lowest order in all three states: 61 while dragged, 51 in the freezer, 9 at
  // home. The other layers therefore draw over it.
  EXPECT_EQ(LayerOrders(), (std::vector<int>{62, 63, 64, 61}));
  EXPECT_FALSE(Shown(hints[0]));
  EXPECT_TRUE(Shown(hints[1]));
  Move({3, 0.5f, 0});  // on the freezer's edge
  Release({3, 0.5f, 0});
  EXPECT_EQ(bowl->position(), kBowlHome);
  // The layers were created with order 15 each, so 15, 17, 20 and 9 are values the code assigns on
  // return, not the earlier ones put back.
  EXPECT_EQ(LayerOrders(), (std::vector<int>{15, 17, 20, 9}));
  EXPECT_TRUE(Shown(hints[0]));
  EXPECT_FALSE(Shown(hints[1]));
  EXPECT_FALSE(G::Item_1_Dragged);
  // The first cue belongs to picking the bowl up, the second to its return. The door's tap adds
  // none.
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));
}

TEST_F(Freezing, TheBowlIsDeliveredIntoTheFreezerOnce) {
  Build();
  // The release point (4.5, 0.5) lies strictly within x 3..5 and y -1..1, unlike the point with x
  // exactly 3 in the test above.
  Drag(kBowlHome, kInFreezer);
  EXPECT_TRUE(G::Item_1_Dragged);
  EXPECT_EQ(bowl->local_position(), (engine::Vec3{-0.25f, -0.6f, 0}));
  EXPECT_EQ(LayerOrders(), (std::vector<int>{52, 53, 54, 51}));
  EXPECT_TRUE(TweenPlaying(bowl, "Move_BowlInFreezer"));
  EXPECT_TRUE(TweenPlaying(bowl, "Scale_BowlInFreezer"));
  EXPECT_FALSE(Shown(hints[0]) || Shown(hints[1]));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "ParticlesSounds/7"));
  // With both the drag behaviour and the collider gone, the bowl can't be picked up and delivered
  // a second time.
  EXPECT_EQ(bowl->GetBehaviour<FreezingMode_Drag_F_Live>(), nullptr);
  EXPECT_EQ(bowl->collider(), nullptr);
}

TEST_F(Freezing, OnFreezesTenSecondsThenOffWakesOneSecondLater) {
  Build();
  StartFreezing();
  EXPECT_FALSE(Touchable(on)) << "On works once";
  EXPECT_TRUE(Shown(timer));
  EXPECT_TRUE(Shown(clock));
  EXPECT_TRUE(TweenPlaying(clock, "MoveIn_ClockTimer"));
  EXPECT_FALSE(Shown(hints[2]));
  EXPECT_THAT(Sparkles(), ElementsAre("Task7"));

  // The checks bracket both waits. The timer is still shown at 9.9 s and gone at 10.1 s; Off is
  // still closed at 10.95 s and open at 11.05 s.
  Seconds(9.9f);
  EXPECT_TRUE(Shown(timer));
  Seconds(0.2f);
  EXPECT_FALSE(Shown(timer));
  Seconds(0.85f);
  EXPECT_FALSE(Touchable(off));
  // Nothing has drained the cues since Build, so this also shows that pressing On makes no sound.
  EXPECT_THAT(Cues(), IsEmpty());
  Seconds(0.1f);
  EXPECT_TRUE(Touchable(off));
  EXPECT_TRUE(Shown(hints[3]));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/25"));
  EXPECT_THAT(Sparkles(), UnorderedElementsAre("Task5", "Task1"));
  // Twelve seconds is longer than the whole eleven-second wait, so a second wait started by
  // mistake would have sounded by now.
  Seconds(12);
  EXPECT_THAT(Cues(), IsEmpty()) << "one freezing wait, not two";

  Tap(*off);
  EXPECT_FALSE(Touchable(off));
  EXPECT_FALSE(Shown(hints[3]));
  EXPECT_TRUE(TweenPlaying(character, "MoveOff_Character"));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/37", "VoiceSounds/16"));
  EXPECT_THAT(Sparkles(), UnorderedElementsAre("Task9", "Task10"));
}

TEST_F(Freezing, NextAsksForAnInterstitialAndShowsTheLoadingObject) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  engine::GameObject& next_mode = Make("NextMode");
  next_mode.SetActive(false);
  // The object to open next is set on the loading script itself. The mode only has to show the
  // loading object, which then opens its own target.
  loading->GetBehaviour<LoadingScript_F_Live>()->Active_NextObject = engine::ObjectRef(&next_mode);
  Frames(1);
  root->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  // The trailing space is part of the event text, and the match is exact.
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  // The loading object is bound as "Loading", outside the "Freezing" tree, so it keeps running
  // after the mode's root is switched off.
  EXPECT_FALSE(root->active_self());
  EXPECT_TRUE(Shown(loading));
  Seconds(10.1f);
  EXPECT_TRUE(Shown(&next_mode)) << "the loading object's next object is the scene's";
}

}  // namespace
}  // namespace game::testing

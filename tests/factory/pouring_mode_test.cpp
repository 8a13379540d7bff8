// The pouring mode: what it draws at the start, the bowl and sugar-pack drags, their steps in
// order, the machine's ten-second churn with the buzzing, the handle and Next.
#include <string>
#include <vector>

#include "factory/pouring_mode_drag_f_live.h"
#include "factory/pouring_mode_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/prefs_store.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using G = GameManager_F_Live;

// Both homes lie at x -5, well left of the inlet, so picking an item up there cannot count as a
// delivery.
constexpr engine::Vec3 kBowlHome{-5, -2, 0};
constexpr engine::Vec3 kPackHome{-5, 2, 0};
constexpr engine::Vec3 kInInlet{4.5f, 0.5f, 0};  // the inlet spans x 3..5, y -1..1

// Fixture with the whole pouring scene. SetUp builds the tree while its root is inactive, binds
// the mode to it by path, and only then shows it. Tests can start in the middle of the sequence by
// calling a mode method by name on the root, as StartMachine does.
class Pouring : public BowlModeTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    MakeFactory();
    // The fruit number counts from 1 and the bowl number from 0, so fruit 2 and bowl 1 both pick
    // the second entry of their lists: mixture_2 and bowl_2. Both are set before the mode starts,
    // because its start reads them.
    G::FruitSelected_IceCreamMakng = 2;
    prefs.SetInt("CurrentBowlSelected_IceCream", 1);
    root = &Make("Pouring");
    root->SetActive(false);
    mode = &root->AddBehaviour<PouringMode_F_Live>();
    Build();
    root->SetActive(true);
    Frames(1);
    // The start plays and reports things of its own; emptying the recorders here lets a test name
    // exactly what it caused.
    Cues(), Sparkles(), Events();
  }

  void Build() {
    engine::GameObject& r = *root;
    bowl = &Sprite(r, "Bowl", kBowlHome);
    bowl->Add<engine::BoxCollider>();
    bowl->AddBehaviour<PouringMode_Drag_F_Live>();
    AddRelayedClip(*bowl, 1.0f, {{0.9f, "MixingAnimCompleted_PouringMode"}});
    AddSceneTweens(*bowl, {"MoveBowlIOut_PouringMode"});
    for (int i = 0; i < 4; ++i) layers.push_back(&Sprite(*bowl, "BowlLayer" + std::to_string(i), {}, 1, 15));

    pack = &Sprite(r, "Pack", kPackHome, 1, 21);
    // The pack cannot be picked up at first. SetActiveTrue_Item1 or the end of the scissors' clip
    // makes it touchable.
    pack->Add<engine::BoxCollider>().enabled = false;
    pack->AddBehaviour<PouringMode_Drag_F_Live>();
    for (int i = 0; i < 6; ++i) {
      // The scissors are the third part in the list but a child of the root, not of the pack, so
      // they do not travel or tip with it. That is also why the list of parts is bound from each
      // object's own path and not from a common stem.
      if (i == 2) {
        pack_parts.push_back(&Button(r, "Scissors", {-3, 4, 0}, r, "ScissorButtonClicked", false));
        // The two events split the clip: at 0.2 seconds the pack's own cut starts, and at 0.5 the
        // scissors are done, shortly before the clip ends at 0.6.
        AddRelayedClip(*pack_parts.back(), 0.6f,
                       {{0.2f, "PlaySugarPackCutAnimation_PouringMode"}, {0.5f, "ScissorAnimCompleted_PouringSugar"}});
      } else {
        pack_parts.push_back(&Sprite(*pack, "PackPart" + std::to_string(i), {}, 1, 25));
      }
    }
    pack_parts[4]->SetActive(false);                   // the scissors' hint
    AddRelayedClip(*pack_parts[1], 1.0f, {});          // the pack being cut
    for (int i = 0; i < 6; ++i) cubes.push_back(&Hidden(r, "Cube" + std::to_string(i)));

    Sprite(r, "Inlet", {4, 0, 0}, 2);
    Child(r, "Pivot");
    for (int i = 0; i < 6; ++i) hints.push_back(&Child(r, "Hint" + std::to_string(i)));
    for (int i : {1, 3, 4, 5}) hints[i]->SetActive(false);

    // An index with a method name becomes a button that calls it on the root, and a null becomes a
    // plain sprite. The buttons are 1, 9, 10 and 11, and they start untouchable; the cover, 10, is
    // switched on separately below.
    const char* const buttons[12] = {nullptr, "OnButtonClicked", nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, "OffButtonClicked", "CoverButtonClicked_ConeMachine",
                                     "FlavourSelectionButtonClicked"};
    for (int i = 0; i < 12; ++i) {
      const std::string name = "Machine" + std::to_string(i);
      const engine::Vec3 at{-6.0f + 1.2f * i, -4, 0};
      machine.push_back(buttons[i] ? &Button(r, name, at, r, buttons[i], false) : &Sprite(r, name, at));
    }
    AddSceneTweens(*machine[0], {"Shake_ConeMachine"});
    for (int i : {8, 9, 10}) machine[i]->SetActive(false);
    machine[10]->collider()->enabled = true;  // the cover works as soon as it is shown

    for (int i = 0; i < 5; ++i) cone.push_back(&Sprite(r, "Cone" + std::to_string(i), {7, 3, 0}));
    cone[4]->SetActive(false);
    handle = {&Sprite(r, "Handle0"), &Button(r, "Handle1", {7, -2, 0}, r, "OnButtonClicked_MachineHandle", false),
              &Hidden(r, "Handle2")};

    cone_popup = &Hidden(r, "ConeSelection");
    flavour_popup = &Hidden(r, "FlavourSelection");
    timer = &Hidden(r, "Timer");
    clock = &Hidden(r, "Clock");
    AddSceneTweens(*clock, {"MoveIn_ClockTimer"});
    Sprite(r, "IceCreamBowl");
    Sprite(r, "IceCreamBowlFront");
    loading = &MakeLoading();

    // Lists the paths of numbered children directly under the root, so paths("Hint", 2) would give
    // Pouring/Hint0 and Pouring/Hint1. The bowl's layers sit one level deeper and need their own
    // loop.
    auto paths = [](const char* stem, int n) {
      engine::Value list = engine::Value::array();
      for (int i = 0; i < n; ++i) list.push_back(std::string("Pouring/") + stem + std::to_string(i));
      return list;
    };
    engine::Value bowl_layers = engine::Value::array();
    for (int i = 0; i < 4; ++i) bowl_layers.push_back("Pouring/Bowl/BowlLayer" + std::to_string(i));
    engine::Value parts = engine::Value::array();
    for (const engine::GameObject* p : pack_parts) parts.push_back(p->Path());
    // The image lists are kept to two entries on purpose for the tests that choose past the end:
    // fruit 7 asks for entry 6 and cone 3 for entry 2. Adding entries here can change what those
    // tests expect.
    Bind(*mode, {
        {"DragItems", {"Pouring/Bowl", "Pouring/Pack"}},
        {"DragItems_Name", {"Bowl", "Pack"}},
        {"DragItem_TargetOjects", {"Pouring/Inlet"}},
        {"CurrentDragItem_Pivot", "Pouring/Pivot"},
        {"ItemsFaded_Indications", paths("Hint", 6)},
        {"MainBowl_Objects", bowl_layers},
        {"Item1_Objects", parts},
        {"SugarCube_Objs", paths("Cube", 6)},
        {"ConeMachine_Objects", paths("Machine", 12)},
        {"Cone_Objects", paths("Cone", 5)},
        {"MachineHandle_Objects", paths("Handle", 3)},
        {"Fruits_MixingAnims", {"mixture_1", "mixture_2"}},
        {"MachineRackFlavour_Sprites", {"rack_1", "rack_2"}},
        {"FruitCream_Sprites", {"cream_1", "cream_2"}},
        {"Fruits_ConeIceCreamAnim_Colors", {"#ff0000", "#00ff00"}},
        {"Flavours_ConeIceCream_Anim_Colors", {"#0000ff"}},
        {"ConeSprites", {"cone_1", "cone_2"}},
        {"ConeFront_Sprites", {"cone_front_1", "cone_front_2"}},
        {"ConeSelection", "Pouring/ConeSelection"},
        {"FlavourSelection", "Pouring/FlavourSelection"},
        {"Timer_ConeMachine", "Pouring/Timer"},
        {"ClockTimer", "Pouring/Clock"},
        {"IceCreamBowl", "Pouring/IceCreamBowl"},
        {"IceCreamBowl_FrontImage", "Pouring/IceCreamBowlFront"},
        {"LoadingObj", "Loading"},
        {"Items", engine::Value::array()},
        {"MainBowl", "Pouring/Bowl"},
    });
  }

  std::vector<int> LayerOrders() const {
    std::vector<int> orders;
    for (const engine::GameObject* l : layers) orders.push_back(OrderOf(l));
    return orders;
  }
  void DeliverBowl() { Drag(kBowlHome, kInInlet); }
  void OpenPack() {
    root->Call("Enabled_ScissorButton");
    Tap(*pack_parts[2]);
    Seconds(0.7f);
  }
  // Wakes the On button directly, so the churn can be tested without first delivering the bowl and
  // the pack.
  void StartMachine() {
    root->Call("Enable_OnButton");
    Tap(*machine[1]);
  }

  engine::GameObject* root = nullptr;
  PouringMode_F_Live* mode = nullptr;
  engine::GameObject *bowl = nullptr, *pack = nullptr, *timer = nullptr, *clock = nullptr, *loading = nullptr;
  engine::GameObject *cone_popup = nullptr, *flavour_popup = nullptr;
  std::vector<engine::GameObject*> layers, pack_parts, cubes, hints, machine, cone, handle;
};

TEST_F(Pouring, StartDrawsTheChosenFruitAndBowlAndForgetsAnEarlierFlavour) {
  EXPECT_EQ(SpriteOf(layers[1]), "mixture_2");
  EXPECT_EQ(SpriteOf(machine[8]), "rack_2");
  EXPECT_EQ(SpriteOf(machine[7]), "cream_2");
  // Fruit 2 takes the second colour of the fruit list, #00ff00, which is pure green at full
  // opacity.
  EXPECT_EQ(cone[4]->sprite()->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(SpriteOf(world.Find("Pouring/IceCreamBowl")), "bowl_2");
  EXPECT_EQ(SpriteOf(world.Find("Pouring/IceCreamBowlFront")), "bowl_front_2");

  // A second ice cream of the same run: the drag flags and the flavour of the first are cleared,
  // so a cone made without a flavour shows its fruit's cream in the decoration.
  root->SetActive(false);
  G::Item_1_Dragged = G::Item_2_Dragged = G::Flavour_CreamSelected = true;
  engine::GameObject& again = Make("PouringAgain");
  again.AddBehaviour<PouringMode_F_Live>();
  Frames(1);
  EXPECT_FALSE(G::Item_1_Dragged);
  EXPECT_FALSE(G::Item_2_Dragged);
  EXPECT_FALSE(G::Flavour_CreamSelected);
}

TEST_F(Pouring, AFruitOrBowlPastItsListsIsLoggedOnceAndLeavesTheImagesAsTheyWere) {
  G::FruitSelected_IceCreamMakng = 7;
  prefs.SetInt("CurrentBowlSelected_IceCream", 5);
  // Lines logged while the fixture was built are dropped, because the total is checked below.
  engine::Log::Drain();
  // Each start misses six entries, four at index 6 for the fruit and two at index 5 for the bowl.
  // Two starts would give twelve lines if repeats were logged, so the six expected below prove
  // that they are not.
  mode->OnStart();  // the mode started twice with the same bad choices
  mode->OnStart();
  const std::vector<std::string> lines = engine::Log::Drain();
  EXPECT_EQ(SpriteOf(layers[1]), "mixture_2");
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("PouringMode_F_Live.Fruits_MixingAnims has no entry 6")));
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("IceCreamMaking_F_Live.IceCreamBowl_Sprites has no entry 5")));
  EXPECT_EQ(lines.size(), 6u) << "each list once: mixture, rack, cream, tint, bowl back and front";
}

TEST_F(Pouring, AnItemHeldAndReleasedOutsideTheInletGoesBackWithItsLook) {
  Press(kBowlHome);
  Move({0, -3, 0});
  // Held, released or settled, the four layers keep one ranking: the last is lowest, then the
  // first, second and third. Holding only lifts them to 61 and above, over the rest of the scene.
  EXPECT_EQ(LayerOrders(), (std::vector<int>{62, 63, 64, 61}));
  EXPECT_FALSE(Shown(hints[0]));
  EXPECT_TRUE(Shown(hints[1])) << "the inlet's hint while the bowl is held";
  EXPECT_FALSE(Shown(layers[3]));
  Release({0, -3, 0});
  EXPECT_EQ(bowl->position(), kBowlHome);
  EXPECT_EQ(LayerOrders(), (std::vector<int>{15, 17, 20, 9}));
  EXPECT_TRUE(Shown(hints[0]));
  EXPECT_FALSE(Shown(hints[1]));
  EXPECT_TRUE(Shown(layers[3]));

  // Makes the pack touchable without the scissors, so its drag can be tested alone.
  root->Call("SetActiveTrue_Item1");
  EXPECT_TRUE(Touchable(pack));
  Press(kPackHome);
  Move({0, 3, 0});
  EXPECT_EQ(OrderOf(pack), 62);
  EXPECT_EQ(OrderOf(pack_parts[5]), 65);
  EXPECT_FALSE(Shown(pack_parts[3]));
  EXPECT_FALSE(Shown(hints[2]));
  EXPECT_TRUE(Shown(hints[1]));
  Release({0, 3, 0});
  EXPECT_EQ(pack->position(), kPackHome);
  EXPECT_EQ(OrderOf(pack), 21);
  EXPECT_EQ(OrderOf(pack_parts[5]), 25);
  EXPECT_TRUE(Shown(pack_parts[3]));
  EXPECT_TRUE(Shown(hints[2]));
  EXPECT_FALSE(Shown(hints[1]));
  // Each item gives one pair, a cue when picked up and another when let go outside the inlet; the
  // bowl's pair comes first, then the pack's.
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12", "Buttons/14", "OtherzSounds/12"));
  EXPECT_FALSE(G::Item_1_Dragged || G::Item_2_Dragged);
}

TEST_F(Pouring, TheInletTakesAnItemOnlyStrictlyInsideAndOnlyOnce) {
  Press(kBowlHome);
  // The left edge is exactly x 3, and a point on it does not count as inside. The flag turns true
  // on the next move, while the finger is still down, so delivery does not wait for the release.
  Move({3, 0.5f, 0});  // on the inlet's left edge
  EXPECT_FALSE(G::Item_1_Dragged);
  Move(kInInlet);
  EXPECT_TRUE(G::Item_1_Dragged);
  Release(kInInlet);
  EXPECT_EQ(bowl->GetBehaviour<PouringMode_Drag_F_Live>(), nullptr);
  EXPECT_EQ(bowl->collider(), nullptr) << "the bowl cannot be touched again";
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/23", "Buttons/17")) << "no drop cue";
  EXPECT_FALSE(G::Item_2_Dragged) << "the pack shares the inlet but not the bowl's flag";
}

TEST_F(Pouring, TheBowlSettlesOnTheMachinePoursAndLeaves) {
  DeliverBowl();
  // The bowl was let go at (4.5, 0.5) but sits at a fixed place on the machine, so where in the
  // inlet it was dropped makes no difference.
  EXPECT_EQ(bowl->local_position(), (engine::Vec3{0.34f, 3.35f, 0}));
  EXPECT_EQ(LayerOrders(), (std::vector<int>{47, 48, 49, 46}));
  EXPECT_FALSE(Shown(hints[0]) || Shown(hints[1]) || Shown(layers[3]));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));
  Cues();

  // The waits add up from the delivery: by 0.6 seconds the bowl has shrunk and its clip runs, by
  // 1.6 the clip's event at 0.9 has emptied it, and by 2.4 it is on its way out.
  Seconds(0.6f);
  EXPECT_NEAR(bowl->local_scale().x, 0.3f, 1e-4);
  EXPECT_TRUE(bowl->animator()->enabled()) << "it pours";
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/33"));

  Seconds(1.0f);  // the pouring clip ends with its event, through the relay
  EXPECT_FALSE(bowl->animator()->enabled());
  EXPECT_FALSE(Shown(layers[1])) << "the mixture is out";
  EXPECT_THAT(Sparkles(), IsEmpty());

  Seconds(0.8f);
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/35"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task6"));
  EXPECT_TRUE(TweenPlaying(bowl, "MoveBowlIOut_PouringMode"));
}

TEST_F(Pouring, TheScissorsCutThePackWhichDropsItsCubesAndWakesTheOnButton) {
  root->Call("Enabled_ScissorButton");
  EXPECT_TRUE(Touchable(pack_parts[2]));
  EXPECT_TRUE(Shown(pack_parts[4]));
  Tap(*pack_parts[2]);
  EXPECT_FALSE(Touchable(pack_parts[2]));
  EXPECT_FALSE(Shown(pack_parts[4]));
  // This lands between the scissors' events at 0.2 and 0.5, so the cut runs but the pack is still
  // locked. The next wait brings the total to 0.7, past the second event.
  Seconds(0.3f);
  EXPECT_TRUE(pack_parts[1]->animator()->enabled()) << "the cut, at the scissors' event";
  EXPECT_FALSE(Touchable(pack));
  Seconds(0.4f);
  EXPECT_FALSE(Shown(pack_parts[2]));
  EXPECT_TRUE(Touchable(pack));
  EXPECT_TRUE(Shown(hints[2]));

  Drag(kPackHome, kInInlet);
  EXPECT_TRUE(G::Item_2_Dragged);
  EXPECT_FALSE(Shown(pack_parts[1]) || Shown(hints[1]));
  EXPECT_THAT(Sparkles(), ElementsAre("Task0"));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/24"));
  Seconds(1.2f);
  EXPECT_EQ(OrderOf(pack), 44);
  EXPECT_EQ(OrderOf(pack_parts[5]), 45);
  Seconds(1.1f);  // moved to (9, 5), shrunk, tipped: the first cubes fall
  EXPECT_NEAR(pack->local_position().x, 9, 1e-3);
  EXPECT_NEAR(pack->local_scale().x, 0.5f, 1e-3);
  EXPECT_NEAR(pack->local_rotation().z, 90, 1e-3);
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/22"));
  EXPECT_EQ(OrderOf(pack_parts[5]), 50);
  // Collects the indexes of the visible cubes, so each check covers those that must still be
  // hidden as well. They appear in pairs, and once all six have been seen they vanish together.
  auto shown_cubes = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
      if (Shown(cubes[i])) shown.push_back(i);
    return shown;
  };
  EXPECT_EQ(shown_cubes(), (std::vector<int>{0, 1}));
  Seconds(0.3f);
  EXPECT_EQ(shown_cubes(), (std::vector<int>{0, 1, 2, 3}));
  Seconds(0.5f);
  EXPECT_EQ(shown_cubes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Seconds(0.5f);
  EXPECT_THAT(shown_cubes(), IsEmpty());
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/24"));

  // This stop, about 5.2 seconds after the delivery, checks that the On button is still asleep
  // when the pack is back upright. Only after the pack has left, at x -12, may the button wake.
  Seconds(1.6f);
  EXPECT_NEAR(pack->local_position().x, -0.9f, 1e-3);
  EXPECT_NEAR(pack->local_rotation().z, 0, 1e-3);
  EXPECT_THAT(Sparkles(), UnorderedElementsAre("Task4", "Task6"));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/23", "VoiceSounds/14"));
  EXPECT_FALSE(Touchable(machine[1]));
  Seconds(1.1f);
  EXPECT_NEAR(pack->local_position().x, -12, 1e-3);
  EXPECT_TRUE(Touchable(machine[1]));
  EXPECT_TRUE(Shown(hints[3]));
}

// The waits close in on two moments from both sides. The timer is shown at 9.9 seconds and gone at
// 10.1; Off is asleep at 10.95 and awake at 11.05. Changing one wait shifts all the later checks.
TEST_F(Pouring, OnChurnsTenSecondsThenOffWakesASecondLaterAndThePhoneBuzzesElevenTimes) {
  StartMachine();
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/27"));
  EXPECT_FALSE(Touchable(machine[1]));
  EXPECT_FALSE(Shown(machine[1]));
  EXPECT_FALSE(Shown(hints[3]));
  EXPECT_TRUE(TweenPlaying(machine[0], "Shake_ConeMachine"));
  for (const engine::GameObject* o : {machine[8], machine[9], machine[10], timer, clock}) EXPECT_TRUE(Shown(o));
  EXPECT_TRUE(TweenPlaying(clock, "MoveIn_ClockTimer"));

  Seconds(9.9f);
  EXPECT_TRUE(Shown(timer));
  Seconds(0.2f);
  EXPECT_FALSE(Shown(timer)) << "the timer goes at ten seconds";
  Seconds(0.85f);
  EXPECT_FALSE(Touchable(machine[9]));
  EXPECT_THAT(Cues(), IsEmpty());
  Seconds(0.1f);
  EXPECT_TRUE(Touchable(machine[9])) << "Off wakes one second after the timer";
  EXPECT_TRUE(Shown(hints[4]));
  EXPECT_TRUE(Touchable(machine[11])) << "and so does the flavour button";
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/24", "VoiceSounds/9"));
  EXPECT_THAT(Sparkles(), UnorderedElementsAre("Task0", "Task5"));
  EXPECT_EQ(Buzzes(), 11);
  Seconds(5);
  EXPECT_EQ(Buzzes(), 0) << "the buzzing ends with the churn";
}

TEST_F(Pouring, OffSilencesTheMachineAndOpensTheConePopup) {
  StartMachine();
  const engine::AudioSource* churn = SoundController::instance->CookingSounds[27].get();
  EXPECT_TRUE(churn->IsPlaying());
  // Just past the eleventh second, when Off is awake. The sparkles of the churn's end are then
  // dropped, so that Task6 below can only come from the tap.
  Seconds(11.1f);
  Sparkles();
  Tap(*machine[9]);
  EXPECT_FALSE(churn->IsPlaying());
  EXPECT_FALSE(Touchable(machine[9]));
  EXPECT_FALSE(Shown(machine[9]));
  EXPECT_TRUE(Shown(machine[1]));
  EXPECT_FALSE(Shown(hints[4]));
  EXPECT_TRUE(Shown(cone_popup));
  EXPECT_THAT(Sparkles(), ElementsAre("Task6"));

  Tap(*machine[10]);
  EXPECT_FALSE(Touchable(machine[10])) << "the cover works once";
  Tap(*machine[11]);
  EXPECT_FALSE(Touchable(machine[11]));
  EXPECT_TRUE(Shown(flavour_popup));
}

TEST_F(Pouring, TheHandleFillsTheChosenConeAndNextLeadsToTheDecoration) {
  // Cone numbers count from 1, so 2 picks the second entry of both lists: cone_2 for the back
  // image and cone_front_2 for the front.
  mode->CurrentConeSelected(2);
  EXPECT_EQ(G::CurrentConeSelected, 2);
  EXPECT_EQ(SpriteOf(cone[1]), "cone_2");
  EXPECT_EQ(SpriteOf(cone[3]), "cone_front_2");
  root->Call("EnableOnButton_MachineHandle");
  Tap(*handle[1]);
  EXPECT_FALSE(Touchable(handle[1]));
  EXPECT_FALSE(Shown(handle[1]));
  EXPECT_TRUE(Shown(handle[2]));
  EXPECT_TRUE(Shown(cone[4])) << "the ice cream flows";
  EXPECT_FALSE(Shown(hints[5]));

  // The ad handler and the presenter are in place, with a frame to start, before Next asks for the
  // interstitial.
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  Frames(1);
  root->Call("NextButtonClicked_PouringMode");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(root->active_self());
  EXPECT_TRUE(Shown(loading));
  // Next hides the pouring root, but the loading object stands outside it and stays visible. The
  // decoration mode must be up and the loading object hidden again by the end of this wait.
  Seconds(10.1f);
  EXPECT_TRUE(Shown(factory->DecorationMode.get()));
  EXPECT_FALSE(Shown(loading));
}

TEST_F(Pouring, AConeNumberPastTheConeImagesIsLoggedAndSkipped) {
  engine::Log::Drain();
  mode->CurrentConeSelected(3);
  // Cone 3 asks for entry 2 of lists that end at entry 1, so the image from the scene stays. The
  // exact match on the log also fixes the order, back image first, and allows no further lines.
  EXPECT_EQ(SpriteOf(cone[1]), "scene_Cone1");
  EXPECT_THAT(engine::Log::Drain(), ElementsAre(HasSubstr("PouringMode_F_Live.ConeSprites has no entry 2"),
                                                HasSubstr("PouringMode_F_Live.ConeFront_Sprites has no entry 2")));
}

}  // namespace
}  // namespace game::testing

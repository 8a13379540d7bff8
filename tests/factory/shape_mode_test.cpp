// The shape mode: the pan and mixture of the chosen shape (or of the saved one when none was
// chosen in this run), the bowl's drag onto the pan, the pour in order, and Next to baking.
#include <string>
#include <vector>

#include "factory/shape_mode_drag_f_live.h"
#include "factory/shape_mode_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/prefs_store.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using G = GameManager_F_Live;

// The bowl rests well clear of the pan, whose left edge is at x 3, so a press here begins a drag
// without already meeting the drop test.
constexpr engine::Vec3 kBowlHome{-5, -2, 0};
constexpr engine::Vec3 kOnPan{4.5f, 0.5f, 0};  // the pan spans x 3..5, y -1..1

// Building the scene is left to each test through Build, because the mode reads the chosen shape,
// the saved shape and the fruit as it starts. Those values have to be set before Build is called.
class Shaping : public BowlModeTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    MakeFactory();
    // Fruit 2 selects the second entry of each list that goes by fruit, hence mixture_2, round_2,
    // heart_2, star_2 and the green #00ff00 in the expectations.
    G::FruitSelected_IceCreamMakng = 2;
  }

  // Build appends to bowl_parts and pan_parts, so a test that calls it more than once must clear
  // both in between, or the indexes keep pointing at the first scene.
  void Build() {
    root = &Make("Shape");
    root->SetActive(false);
    ShapeMode_F_Live& mode = root->AddBehaviour<ShapeMode_F_Live>();
    engine::GameObject& r = *root;
    bowl = &Sprite(r, "Bowl", kBowlHome);
    bowl->Add<engine::BoxCollider>();
    bowl->AddBehaviour<ShapeMode_Drag_F_Live>();
    // The clip lasts one second and at 0.9 calls the mode's MixingAnimCompleted_ShapeMode. That
    // event, and not the end of the clip, is what moves the pour on to turning the bowl back.
    AddRelayedClip(*bowl, 1.0f, {{0.9f, "MixingAnimCompleted_ShapeMode"}});
    engine::Value parts = engine::Value::array(), pan = engine::Value::array();
    for (int i = 0; i < 6; ++i) {
      const std::string name = "BowlPart" + std::to_string(i);
      // The index decides the part's role: 1 shows the mixture, 3 is hidden while the bowl is
      // lifted, 4 is the sparkle and 5 the stream. Order 30 differs from the orders given on
      // put-back, so a change of layers can be seen.
      bowl_parts.push_back(i == 4 ? &Sparkle(*bowl, name) : &Sprite(*bowl, name, {}, 1, 30));
      parts.push_back(bowl_parts.back()->Path());
    }
    bowl_parts[5]->SetActive(false);  // the stream
    for (int i = 0; i < 5; ++i) {
      pan_parts.push_back(&Sprite(r, "Pan" + std::to_string(i), {4, 0, 0}, 2));
      // Parts 0 and 1 are the pan and its front, while 2, 3 and 4 are the round, heart and star
      // mixtures. Only the mixtures grow, so they alone get the scaling tween.
      if (i >= 2) AddSceneTweens(*pan_parts.back(), {"Scale_ShapeInBowl"});
      pan.push_back(pan_parts.back()->Path());
    }
    Child(r, "Pivot");
    hint = &Child(r, "Hint");
    next = &Hidden(r, "Next");
    loading = &MakeLoading();
    // Pan and front lists are indexed by shape minus one and mixture lists by fruit minus one. The
    // drag lists run in parallel, so Bowl at index 0 belongs with the target Pan0.
    Bind(mode, {
        {"MainBowl", "Shape/Bowl"},
        {"DragItems_Name", {"Bowl"}},
        {"DragItem_TargetOjects", {"Shape/Pan0"}},
        {"CurrentDragItem_Pivot", "Shape/Pivot"},
        {"ItemsFaded_Indications", {"Shape/Hint"}},
        {"MainBowl_Objects", parts},
        {"ShapeBowl_Objects", pan},
        {"Fruits_MixingAnims", {"mixture_1", "mixture_2"}},
        {"BowlShapes", {"pan_round", "pan_heart", "pan_star"}},
        {"BowlShapes_Fronts", {"front_round", "front_heart", "front_star"}},
        {"RoundShapes_Mixtures", {"round_1", "round_2"}},
        {"HeartShapes_Mixtures", {"heart_1", "heart_2"}},
        {"StarShapes_Mixtures", {"star_1", "star_2"}},
        {"MixtureAnim_Colors", {"#ff0000", "#00ff00"}},
        {"NextButton", "Shape/Next"},
        {"LoadingObj", "Loading"},
    });
    root->SetActive(true);
    Frames(1);
    // Reading these records also empties them, so what the mode plays or reports while starting
    // does not count in the tests.
    Cues(), Sparkles(), Events();
  }

  // The shaped mixtures' sprites: round, heart, star.
  std::vector<std::string> Mixtures() const {
    return {SpriteOf(pan_parts[2]), SpriteOf(pan_parts[3]), SpriteOf(pan_parts[4])};
  }

  engine::GameObject *root = nullptr, *bowl = nullptr, *hint = nullptr, *next = nullptr, *loading = nullptr;
  std::vector<engine::GameObject*> bowl_parts, pan_parts;
};

TEST_F(Shaping, ThePanAndOnlyItsOwnMixtureFollowTheShapeChosenInThisRun) {
  struct Case {
    int chosen;
    const char* pan;
    const char* front;
    std::vector<std::string> mixtures;
  };
  // The two mixtures that do not belong to the shape must keep their scene sprites. Shape 2 reads
  // entry 1 of the pan lists, and fruit 2 then gives heart_2 in the middle place.
  const Case cases[] = {
      {1, "pan_round", "front_round", {"round_2", "scene_Pan3", "scene_Pan4"}},
      {2, "pan_heart", "front_heart", {"scene_Pan2", "heart_2", "scene_Pan4"}},
      {3, "pan_star", "front_star", {"scene_Pan2", "scene_Pan3", "star_2"}},
  };
  // The saved number counts from 0 and the class-wide one from 1, so a saved 2 means the star
  // while a chosen 2 means the heart. Cases 1 and 2 would fail if the saved value were used.
  prefs.SetInt("CurrentShapeSelected_IceCream", 2);  // the class-wide choice of this run wins
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    IceCreamMaking_F_Live::CurrentShapeSelected_IceCream = c.chosen;
    // The flag is static and outlives a scene. It is set here as a leftover from an earlier
    // delivery, and the start of the mode has to clear it before the bowl can be delivered.
    G::Item_1_Dragged = true;
    Build();
    EXPECT_EQ(SpriteOf(pan_parts[0]), c.pan);
    EXPECT_EQ(SpriteOf(pan_parts[1]), c.front);
    EXPECT_EQ(Mixtures(), c.mixtures);
    EXPECT_EQ(SpriteOf(bowl_parts[1]), "mixture_2");
    EXPECT_EQ(bowl_parts[5]->sprite()->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(G::Item_1_Dragged);
    root->Destroy();
    // The loading object stands outside the Shape root and does not go with it. Both must be gone,
    // and the stale pointers cleared, before the next Build makes objects of the same names.
    world.Find("Loading")->Destroy();
    Frames(1);
    bowl_parts.clear(), pan_parts.clear();
  }
}

TEST_F(Shaping, WithNoShapeChosenInThisRunTheSavedShapeIsUsed) {
  prefs.SetInt("CurrentShapeSelected_IceCream", 2);  // star, saved in an earlier run
  Build();
  EXPECT_EQ(SpriteOf(pan_parts[0]), "pan_star");
  EXPECT_EQ(Mixtures(), (std::vector<std::string>{"scene_Pan2", "scene_Pan3", "star_2"}));
}

TEST_F(Shaping, ASavedShapeThatIsNoneOfTheThreeGivesTheRoundTinAsTheCakeModesDo) {
  // Saved shapes run from 0 to 2, so 7 matches none. Unlike a bad class-wide choice, it falls back
  // to the round pan.
  prefs.SetInt("CurrentShapeSelected_IceCream", 7);
  Build();
  EXPECT_EQ(SpriteOf(pan_parts[0]), "pan_round");
  EXPECT_EQ(Mixtures(), (std::vector<std::string>{"round_2", "scene_Pan3", "scene_Pan4"}));
}

TEST_F(Shaping, AShapeOutsideTheThreeIsLoggedAndOnlyItsDrawingIsSkipped) {
  // Choice 4 asks for entry 3, one past the last of the three pans. The log is emptied before
  // Build so that the three messages, in drawing order, are the ones from this start.
  IceCreamMaking_F_Live::CurrentShapeSelected_IceCream = 4;
  engine::Log::Drain();
  Build();
  EXPECT_EQ(Mixtures(), (std::vector<std::string>{"scene_Pan2", "scene_Pan3", "scene_Pan4"}));
  EXPECT_THAT(engine::Log::Drain(), ElementsAre(HasSubstr("ShapeMode_F_Live.BowlShapes has no entry 3"),
                                                HasSubstr("ShapeMode_F_Live.BowlShapes_Fronts has no entry 3"),
                                                HasSubstr("no shape 4")));
  Drag(kBowlHome, kOnPan);
  Seconds(0.8f);
  EXPECT_TRUE(bowl->animator()->enabled()) << "the pour goes on without a mixture to grow";
}

TEST_F(Shaping, TheBowlGoesBackWhenReleasedOffThePanAndIsDeliveredOnlyStrictlyInside) {
  Build();
  Press(kBowlHome);
  Move({0, 3, 0});
  EXPECT_FALSE(Shown(hint));
  EXPECT_FALSE(Shown(bowl_parts[3]));
  EXPECT_EQ(OrderOf(bowl_parts[0]), 30) << "lifting keeps the layers' orders";
  // The pan ends at x 5, so this point lies exactly on its edge. The drop test is strict, and the
  // bowl must go home instead of being delivered.
  Move({5, 0.5f, 0});  // on the pan's right edge
  Release({5, 0.5f, 0});
  EXPECT_EQ(bowl->position(), kBowlHome);
  std::vector<int> orders;
  for (int i = 0; i < 4; ++i) orders.push_back(OrderOf(bowl_parts[i]));
  // Putting the bowl back gives its layers fixed orders, 52, 53, 54 and 51 for parts 0 to 3; it
  // does not restore the 30 they had before the lift.
  EXPECT_EQ(orders, (std::vector<int>{52, 53, 54, 51}));
  EXPECT_TRUE(Shown(hint));
  EXPECT_TRUE(Shown(bowl_parts[3]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));

  Drag(kBowlHome, kOnPan);
  EXPECT_TRUE(G::Item_1_Dragged);
  EXPECT_EQ(bowl->GetBehaviour<ShapeMode_Drag_F_Live>(), nullptr);
  EXPECT_EQ(bowl->collider(), nullptr) << "it cannot be dragged again";
}

TEST_F(Shaping, TheBowlTipsPoursTheStreamGrowsTheMixtureAndTurnsBack) {
  IceCreamMaking_F_Live::CurrentShapeSelected_IceCream = 2;
  Build();
  Drag(kBowlHome, kOnPan);
  EXPECT_EQ(bowl->local_position(), (engine::Vec3{1.7f, 1.45f, 0}));
  EXPECT_FALSE(Shown(hint));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/23", "Buttons/17"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));

  // Within 0.8 seconds the bowl has tipped and shrunk, and the pouring clip has begun. The growth
  // tween, the stream and the clip are checked together because they overlap.
  Seconds(0.8f);
  EXPECT_NEAR(bowl->local_rotation().z, -40, 1e-3);
  EXPECT_NEAR(bowl->local_scale().x, 0.6f, 1e-4);
  EXPECT_TRUE(TweenPlaying(pan_parts[3], "Scale_ShapeInBowl")) << "the heart grows";
  EXPECT_FALSE(TweenPlaying(pan_parts[2], "Scale_ShapeInBowl"));
  EXPECT_TRUE(bowl->animator()->enabled());
  EXPECT_EQ(OrderOf(pan_parts[1]), 68);
  EXPECT_TRUE(Shown(bowl_parts[5]));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/33", "GameSounds/0"));
  EXPECT_THAT(Sparkles(), ElementsAre("BowlPart4"));

  // The clip began no later than 0.8 seconds after the drop, so its event at 0.9 falls by 1.7,
  // inside the 1.8 now passed. Next must still be hidden, as the bowl has yet to turn back.
  Seconds(1.0f);  // the pouring clip's event, through the relay
  EXPECT_FALSE(bowl->animator()->enabled());
  EXPECT_FALSE(Shown(bowl_parts[1]));
  EXPECT_FALSE(Shown(next));
  Seconds(0.8f);
  EXPECT_NEAR(bowl->local_rotation().z, 0, 1e-3);
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/35"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task6"));
  EXPECT_TRUE(Shown(next));
}

TEST_F(Shaping, NextAsksForAnInterstitialAndLeadsToBaking) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  next->SetActive(true);
  Frames(1);
  root->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(Shown(next));
  // The mode hides its own root at once, which is why the loading object lives outside it: as a
  // child it would disappear too.
  EXPECT_FALSE(root->active_self());
  EXPECT_TRUE(Shown(loading));
  // Just over ten seconds lets the loading run out, after which mode 5 is shown and mode 4 is not.
  Seconds(10.1f);
  EXPECT_TRUE(Shown(factory->Modes[5].get()));
  EXPECT_FALSE(Shown(factory->Modes[4].get()));
}

}  // namespace
}  // namespace game::testing

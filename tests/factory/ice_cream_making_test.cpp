// The factory controller: its start, its celebration, its tween routines, and the request every
// Next button of the factory makes.
#include "frame/mode_tweens.h"
#include "frame/next_button.h"
#include "tests/selection/picker_world.h"

namespace game::testing {
namespace {

using F = IceCreamMaking_F_Live;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the named calls that reach its object.
class TweenEndSpy : public engine::Behaviour {
  ENGINE_CLASS(TweenEndSpy)
 public:
  int placed = 0;
  void Item_1_Placed() { ++placed; }
};
// The method is registered under its own name because the tween routines find what to call by a
// string. Without this entry the spy could not be reached by name and its count would stay at
// zero.
ENGINE_DEFINE_CLASS(TweenEndSpy, engine::Behaviour, c) { c.Method("Item_1_Placed", &TweenEndSpy::Item_1_Placed); }

// These are the five flags the controller's start clears. Knife_FruitCutting_Dragged is kept out
// of the list because the first test expects the controller's start to leave it set.
bool* const kDragFlags[] = {&GameManager_F_Live::Item_1_Dragged, &GameManager_F_Live::Item_2_Dragged,
                            &GameManager_F_Live::Item_3_Dragged, &GameManager_F_Live::Item_4_Dragged,
                            &GameManager_F_Live::Item_5_Dragged};

class FactoryController : public PickerTest {
 protected:
  // A factory scene load: the old scene goes and a new controller comes alive.
  F& LoadFactoryScene() {
    engine::GameObject& o = world.CreateStaged("Factory", nullptr);
    F& factory = o.AddBehaviour<F>();
    // The sparkles go into DecoreParticles before the commit, so the controller has its full list
    // when it comes alive. Position i in the list is the sparkle number the celebration table
    // uses.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject& sparkle = world.CreateStaged("Decore" + std::to_string(i), &o);
      sparkle.Add<engine::ParticleSystem>();
      factory.DecoreParticles.emplace_back(&sparkle);
    }
    world.CommitStaged("IceCreamFactoryScene");
    return factory;
  }
  static void SetDragFlags(bool value) {
    for (bool* flag : kDragFlags) *flag = value;
  }
  static int DragFlagsSet() {
    int n = 0;
    // A bool adds 0 or 1, so the sum is the number of flags set, 5 when all are.
    for (bool* flag : kDragFlags) n += *flag;
    return n;
  }
};

TEST_F(FactoryController, EachSceneStartClearsTheDragFlagsAndReportsTheStartBeforeTheFirstFrame) {
  // All flags are raised before the load, so a flag found clear afterwards can only have been
  // cleared by the controller's start.
  SetDragFlags(true);
  GameManager_F_Live::Knife_FruitCutting_Dragged = true;
  F::CurrentShapeSelected_IceCream = 2;
  F& first = LoadFactoryScene();
  EXPECT_EQ(F::instance, &first);
  EXPECT_EQ(DragFlagsSet(), 5) << "not before its first frame";
  Frames(1);
  EXPECT_EQ(DragFlagsSet(), 0);
  EXPECT_TRUE(GameManager_F_Live::Knife_FruitCutting_Dragged) << "the fruit popup clears its own flag";
  EXPECT_THAT(analytics.Drain(), ElementsAre("IceCreamMaking_F_Live Scene Start"));

  SetDragFlags(true);
  // This load takes the first controller away as it brings in the second, so instance has to end
  // up naming the newer one and not null.
  F& second = LoadFactoryScene();  // the decoration's reload
  EXPECT_EQ(F::instance, &second);
  Frames(1);
  EXPECT_EQ(DragFlagsSet(), 0) << "every first-mode item can be delivered anew";
  EXPECT_THAT(analytics.Drain(), ElementsAre("IceCreamMaking_F_Live Scene Start"));
  EXPECT_EQ(F::CurrentShapeSelected_IceCream, 2) << "picker choices outlive the reload";

  second.object().Destroy();
  Frames(1);
  EXPECT_EQ(F::instance, nullptr) << "no controller is reachable once it is gone";
}

TEST_F(FactoryController, TheCelebrationFollowsItsTableAndDrawsTwelveAndThirteenRepeatRowsFiveAndFour) {
  MakeSoundHolder();
  F& factory = LoadFactoryScene();
  // One celebration: its cues in playing order, and the index into DecoreParticles of the sparkle
  // that played. The defaulted comparison checks both at once.
  struct Outcome {
    std::vector<std::string> cues;
    int sparkle;
    bool operator==(const Outcome&) const = default;
  };
  // The key is the number drawn. Draw 8, for example, must play OtherzSounds/17, then
  // OtherzSounds/37, and start sparkle 5.
  const std::map<int, Outcome> table = {
      {1, {{"VoiceSounds/11", "ParticlesSounds/7"}, 0}},  {2, {{"OtherzSounds/23"}, 1}},
      {3, {{"VoiceSounds/10", "TaskSounds/9"}, 2}},       {4, {{"TaskSounds/1"}, 3}},
      {5, {{"OtherzSounds/20"}, 4}},                      {6, {{"VoiceSounds/2", "OtherzSounds/37"}, 5}},
      {7, {{"VoiceSounds/19", "OtherzSounds/37"}, 5}},    {8, {{"OtherzSounds/17", "OtherzSounds/37"}, 5}},
      {9, {{"OtherzSounds/30", "OtherzSounds/37"}, 5}},   {10, {{"TaskSounds/1", "OtherzSounds/37"}, 5}},
      {11, {{"OtherzSounds/37", "VoiceSounds/5"}, 5}},    {12, {{"OtherzSounds/20"}, 4}},
      {13, {{"TaskSounds/1"}, 3}}};
  // The twin stays in step only while each celebration takes exactly one number from the world's
  // source, over the same range. One draw more or less would pair every later celebration with the
  // wrong row.
  engine::Random twin(1234);  // draws what the world's random source will draw
  std::map<int, Outcome> seen;
  // Cues left from the scene's start are dropped, so the first celebration is compared on its own.
  Cues();
  for (int i = 0; i < 300; ++i) {
    // The upper bound is exclusive: the draws run from 1 to 13, which are just the keys of the
    // table.
    const int r = twin.Range(1, 14);
    factory.PlaySoundRadomly();
    // The sparkle starts as -1, a value no row holds, so a celebration that starts none of the six
    // systems fails the comparison.
    Outcome got{Cues(), -1};
    for (const auto& play : world.DrainParticlePlays())
      for (int s = 0; s < 6; ++s)
        if (factory.DecoreParticles[s].object().id() == play.object) got.sparkle = s;
    EXPECT_EQ(got, table.at(r)) << "draw " << r;
    seen[r] = got;
  }
  // Stops here if a row never came up, because seen[...] below would otherwise add empty outcomes
  // and compare those. The fixed seed makes the 300 draws the same in each run.
  ASSERT_EQ(seen.size(), 13u) << "every draw from 1 to 13 came up";
  EXPECT_EQ(seen[4], seen[13]);
  EXPECT_EQ(seen[5], seen[12]);
}

TEST_F(FactoryController, TweenRoutinesCallTheNamedMethodOnTheirOwnerWhenTheyEnd) {
  F& factory = LoadFactoryScene();
  TweenEndSpy& at_factory = factory.object().AddBehaviour<TweenEndSpy>();
  engine::GameObject& mode = Make("FreezingMode");
  TweenEndSpy& at_mode = mode.AddBehaviour<TweenEndSpy>();
  engine::GameObject& bowl = Make("Bowl");
  TweenEndSpy& at_bowl = bowl.AddBehaviour<TweenEndSpy>();
  // A z scale of 4 differs from every x and y target, so the cases can show that scaling sets x
  // and y and leaves z alone.
  bowl.SetLocalScale({1, 1, 4});

  // Each case holds the call that starts the tween, the spy that must be told at its end, and a
  // test for the bowl having reached its target. All cases move the same bowl in turn, so each
  // target differs from what the earlier cases left: the turn goes 0, 90, -30 and the scale 1 by
  // 1, 2 by 3, 0.5 by 0.5.
  const struct {
    const char* what;
    std::function<void()> start;
    TweenEndSpy* owner;
    std::function<bool()> arrived;
  } kCases[] = {
      {"controller rotates",
       [&] { factory.RotateGameObject_At_ZAxis(&bowl, 90, 0.5f, 0.25f, engine::Ease::kLinear, "Item_1_Placed"); },
       &at_factory, [&] { return std::abs(bowl.local_rotation().z - 90) < 1e-3f; }},
      {"controller scales",
       [&] { factory.ScaleGameObject(&bowl, 2, 3, 0.5f, 0.25f, engine::Ease::kOutBack, "Item_1_Placed"); },
       &at_factory, [&] { return bowl.local_scale() == engine::Vec3{2, 3, 4}; }},
      {"a mode rotates with its own copy",
       [&] { RotateZThenCall(mode, &bowl, -30, 0.5f, 0.25f, engine::Ease::kInBack, "Item_1_Placed"); }, &at_mode,
       [&] { return std::abs(bowl.local_rotation().z + 30) < 1e-3f; }},
      {"a mode scales with its own copy",
       [&] { ScaleThenCall(mode, &bowl, 0.5f, 0.5f, 0.5f, 0.25f, engine::Ease::kLinear, "Item_1_Placed"); }, &at_mode,
       [&] { return bowl.local_scale() == engine::Vec3{0.5f, 0.5f, 4}; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Two cases share each spy, so the count is compared with its value before this case and not
    // with 1.
    const int before = c.owner->placed;
    c.start();
    // These 12 frames must fit into the 0.25 s delay. The 60 that follow must cover the rest of
    // the delay and the half-second tween.
    Frames(12);
    EXPECT_FALSE(c.arrived()) << "still waiting out its delay";
    Frames(60);
    EXPECT_TRUE(c.arrived());
    EXPECT_EQ(c.owner->placed, before + 1);
  }
  EXPECT_EQ(at_bowl.placed, 0) << "the moved object is not the one told";
  EXPECT_EQ(at_factory.placed + at_mode.placed, 4);

  // Empties the log, so the count at the end covers only the two calls below.
  engine::Log::Drain();
  // With an empty name the tween still has to run: the bowl turns from the -30 left by the
  // rotation cases back to 0.
  factory.RotateGameObject_At_ZAxis(&bowl, 0, 0.1f, 0, engine::Ease::kLinear, "");
  // A missing object stops the routine before its end call, so Item_1_Placed is not called here
  // although the name is valid.
  factory.ScaleGameObject(nullptr, 1, 1, 0.1f, 0, engine::Ease::kLinear, "Item_1_Placed");
  Frames(30);
  EXPECT_NEAR(bowl.local_rotation().z, 0, 1e-3);
  EXPECT_EQ(at_factory.placed + at_mode.placed + at_bowl.placed, 4) << "an empty name calls nothing";
  EXPECT_EQ(engine::Log::Drain().size(), 1u) << "only the missing object is reported";
}

TEST_F(FactoryController, EveryNextAsksThePresenterForAnInterstitialAndLogsIt) {
  PickerFakeAds& ads = MakeAds();
  // The ads exist but there is no presenter to pass the request on, so nothing is asked. The event
  // is logged all the same, with the trailing space that belongs to its name.
  InterstitialRequestOnNext(world);  // no presenter in the scene
  EXPECT_THAT(ads.asked, IsEmpty());
  EXPECT_THAT(analytics.Drain(), ElementsAre("interstitial Ad is Called "));

  MakePresenter();
  Frames(1);
  // The same call now reaches the ads through the presenter. The log was drained above, so the
  // single event comes from this request alone.
  InterstitialRequestOnNext(world);
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(analytics.Drain(), ElementsAre("interstitial Ad is Called "));
}

}  // namespace
}  // namespace game::testing

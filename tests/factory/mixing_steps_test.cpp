// The mixing mode's steps after each delivery: the milk pours and leaves, the eggs crack, the
// chosen fruit tips into the bowl and the mixer comes in, each with its cues and sparkles.
#include "factory/mixing_mode_drag_f_live.h"
#include "tests/factory/mixing_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Brings the turn into a single circle before it is compared, which is why the eggs' final angle
// is written as 320 and not as -40.
float TurnOf(const engine::GameObject& o) { return engine::WrapDegrees(o.local_rotation().z); }

TEST_F(MixingTest, TheMilkPoursIntoTheBowlThenLeavesAndOpensTheFirstEgg) {
  StartMode();
  Drag(*item[0], {0, 1, 0});
  // Delivery puts the resting orders back at once, 21 for the bottle and 26 for its part, just as
  // letting go would.
  EXPECT_EQ(item[0]->sprite()->sorting_order, 21);
  EXPECT_EQ(item[0]->child(2)->sprite()->sorting_order, 26);
  EXPECT_FALSE(item[0]->child(1)->active_self());
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/24"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_0"));

  // The two waits stand on either side of the one-second turn: at 0.9 s nothing has been heard,
  // and at 1.1 s the bottle has reached 80 degrees and pours.
  Seconds(0.9f);
  EXPECT_THAT(Cues(), IsEmpty()) << "the bottle is still turning";
  Seconds(0.2f);
  EXPECT_NEAR(TurnOf(*item[0]), 80, 0.5f);
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/35"));
  EXPECT_TRUE(milk_stream->particles()->IsPlaying());
  EXPECT_TRUE(Restarted(ingredient[0], "Scale_Milk_InMainBowl"));

  Seconds(0.5f);  // the milk layer has grown: the stream stops and the bottle turns back
  EXPECT_FALSE(milk_stream->particles()->IsPlaying());
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/23"));
  // MilkStream is listed here although the stream began with the pouring, because the sparkles
  // were last read before the turn.
  EXPECT_THAT(Sparkles(), ElementsAre("MilkStream", "TaskParticles_3"));
  // 1.7 s ends short of the pause and the turn back, two seconds together, and the 0.4 s that
  // follow go just past them.
  Seconds(1.7f);
  EXPECT_THAT(Cues(), IsEmpty()) << "one second's pause, then one second's turn";
  Seconds(0.4f);
  EXPECT_NEAR(TurnOf(*item[0]), 0, 0.5f);
  EXPECT_THAT(Cues(), ElementsAre("VoiceSounds/6", "OtherzSounds/23", "OtherzSounds/33"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_1"));
  EXPECT_TRUE(Restarted(group[0], "MoveOutside_Item1"));

  // The egg must stay untouchable while the bottle is on its way out. Only the end of that tween
  // opens it, which keeps the steps in order.
  EXPECT_FALSE(item[1]->collider()->enabled);
  Seconds(0.6f);
  EXPECT_TRUE(item[1]->collider()->enabled) << "the scene's tween end opened the first egg";
}

// One egg: its index in item[], the place where it is set down, and the cues and sparkle of its
// cracking.
struct EggCase {
  int k;
  engine::Vec3 at;
  std::vector<std::string> cheers;
  const char* sparkle;
};

TEST_F(MixingTest, EachEggTurnsOverTheBowlAndCracksOpenWithItsOwnCheer) {
  const EggCase cases[] = {
      {1, {-1.637f, 2.326f, 0}, {"OtherzSounds/29", "VoiceSounds/15", "OtherzSounds/23"}, "TaskParticles_3"},
      {2, {-1.012f, 1.808f, 0}, {"OtherzSounds/29", "VoiceSounds/1", "OtherzSounds/26"}, "TaskParticles_4"},
  };
  StartMode();
  // The milk's step is skipped, so the first egg is opened by hand.
  item[1]->collider()->enabled = true;
  for (const EggCase& c : cases) {
    SCOPED_TRACE(item[c.k]->name());
    engine::GameObject& egg = *item[c.k];
    // The eggs are items 1 and 2 but their broken forms are numbered from 0, so item 1 belongs to
    // cracked[0] and item 2 to cracked[1].
    engine::GameObject& shell = *cracked[c.k - 1];
    Drag(egg, {0, 1, 0});
    EXPECT_NEAR(egg.local_position().x, c.at.x, 1e-3);
    EXPECT_NEAR(egg.local_position().y, c.at.y, 1e-3);
    EXPECT_EQ(egg.sprite()->sorting_order, 21);
    EXPECT_FALSE(egg.child(0)->active_self());
    EXPECT_FALSE(bowl_hint->active_self());
    EXPECT_THAT(Cues(), ElementsAre("Buttons/14"));

    // Wait and turn take 0.8 s together. At 0.7 s the egg is silent and at 0.9 s it has cracked.
    Seconds(0.7f);
    EXPECT_THAT(Cues(), IsEmpty()) << "0.3 s wait, then a half-second turn";
    Seconds(0.2f);
    EXPECT_NEAR(TurnOf(egg), 320, 0.5f);
    EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/27"));
    EXPECT_TRUE(Restarted(&egg, "EggBroken_Animation"));

    Seconds(0.6f);  // the crack's end reaches the mode through the egg's relay
    EXPECT_FALSE(egg.active_self());
    EXPECT_TRUE(shell.active_self());
    // The broken egg's own picture and collider stay off; what is seen are its three children, the
    // white, the yolk and the shell.
    EXPECT_FALSE(shell.collider()->enabled);
    EXPECT_FALSE(shell.sprite()->enabled);
    for (int child = 0; child < 3; ++child) EXPECT_TRUE(shell.child(child)->active_self());
    EXPECT_EQ(Cues(), c.cheers);
    EXPECT_THAT(Sparkles(), ElementsAre(c.sparkle));
  }
}

TEST_F(MixingTest, TheChosenFruitTipsIntoTheBowlAndTheMixerComesIn) {
  // Wires the button by method name, so the press takes the named call into the mode instead of a
  // direct C++ call.
  fruit_bowl_button->Add<engine::PressButton>().on_press = CallOn(*mode_object, "FruitBowl_ButtonClicked");
  StartMode();
  Press(fruit_bowl_button->position());
  Release(fruit_bowl_button->position());
  EXPECT_TRUE(popup->active_self());
  EXPECT_FALSE(fruit_bowl_button->collider()->enabled);
  EXPECT_FALSE(fruit_bowl_button->child(0)->active_self());

  // Set after StartMode, which would put it back to 1.
  GameManager_F_Live::FruitSelected_IceCreamMakng = 2;  // as the fruit-bowl picker does
  // The argument counts from 0 while the stored choice counts from 1, so 1 and 2 mean the same
  // fruit here, fruit_2. Both the fruit in the small bowl and the one in the main bowl take its
  // sprite.
  mode->CurrentFruitSelected(1);
  engine::GameObject& in_bowl = *item[3]->child(0);
  EXPECT_EQ(in_bowl.sprite()->sprite, engine::Name("fruit_2"));
  EXPECT_EQ(ingredient[4]->sprite()->sprite, engine::Name("fruit_2"));

  Drag(*item[3], {0, 1, 0});
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/23"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_4"));
  EXPECT_EQ(item[3]->child(0)->sprite()->sorting_order, 52) << "placed as it was held";

  Seconds(1.05f);  // turned to 65: the fruit starts to tip out
  EXPECT_NEAR(TurnOf(*item[3]), 65, 0.5f);
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/33"));
  EXPECT_TRUE(in_bowl.animator()->enabled());
  // Choice 2 is single_fruit[1]. Only that one may animate, or a second fruit would fall in as
  // well.
  EXPECT_TRUE(single_fruit[1]->animator()->enabled());
  EXPECT_FALSE(single_fruit[0]->animator()->enabled());

  Seconds(0.8f);  // its event turned the bowl on to 70 and the fruit now falls with the bowl
  EXPECT_NEAR(TurnOf(*item[3]), 70, 0.5f);
  // The falling fruit changes parent so that it belongs to the main bowl and no longer follows the
  // small bowl as that turns back.
  EXPECT_EQ(single_fruit[1]->parent(), main_bowl);
  EXPECT_FALSE(single_fruit[1]->animator()->enabled());

  Seconds(0.8f);  // the tipping ends
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/27", "OtherzSounds/24"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_0"));
  EXPECT_FALSE(in_bowl.active_self());

  Seconds(1.6f);  // half a second, then a second's turn back
  EXPECT_NEAR(TurnOf(*item[3]), 0, 0.5f);
  const std::vector<std::string> cheer = Cues();
  // The cheer is drawn at random and its cues vary, so only the swoosh after it is fixed. The size
  // is asserted first because back() needs a list that is not empty.
  ASSERT_GE(cheer.size(), 2u) << "a random cheer, then the swoosh";
  EXPECT_EQ(cheer.back(), "OtherzSounds/33");
  EXPECT_TRUE(Restarted(group[3], "MoveTOOriginalPosition_Item4"));

  Seconds(0.6f);
  EXPECT_FALSE(group[3]->active_self());
  // This is the step that other tests replace by switching group[4] on themselves.
  EXPECT_TRUE(group[4]->active_self());
  EXPECT_TRUE(Restarted(group[4], "Move_Item5_ForDragging"));
}

TEST_F(MixingTest, TheSingleFruitsAreAllHiddenByTheRelaysEvent) {
  StartMode();
  // All are shown first, so that finding them hidden proves the call worked and is not just how
  // the scene began.
  for (engine::GameObject* f : single_fruit) f->SetActive(true);
  // The call goes to the main bowl and not to the mode, because an animation event arrives at the
  // animated object and has to be passed on from there.
  main_bowl->Call("SetFalse_AllSingleFruits_OBJS");
  for (engine::GameObject* f : single_fruit) EXPECT_FALSE(f->active_self()) << f->name();
}

}  // namespace
}  // namespace game::testing

// The mixing mode's end: the mixer stirs first, then the chosen beater while it is held; the
// bowl's animation ending under the beater completes the mode, and Next opens the loading bar.
#include "tests/factory/mixing_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MixingEnd : public MixingTest {
 protected:
  // Everything is in the bowl and the mixer has stirred and gone.
  void MixerDone() {
    // Takes the short way to the beater: the mixer's group is switched on by hand instead of
    // playing the milk, egg and fruit steps first.
    StartMode();
    group[4]->SetActive(true);
    Drag(*item[4], {0, 1, 0});
    // Covers the whole of the mixer's part, a little over two seconds of stirring and then about
    // half a second for it to move away and be switched off.
    Seconds(2.7f);
    // Both lists are emptied so that a test sees only what the beater causes.
    Cues();
    Sparkles();
  }
  engine::Animator& Bowl() { return *main_bowl->animator(); }
  // The source behind the cue CookingSounds/30. A cue tells only that the sound was started, while
  // the source tells whether it is still playing.
  engine::AudioSource& Hum() { return *SoundController::instance->CookingSounds[30].get(); }
};

// One fruit choice and the bowl animation it must lead to. With 0 the test leaves the choice
// alone, so the 1 that the mode's start sets decides and Fruit1 is expected.
struct StirCase {
  int chosen;  // 0: the fruit-bowl picker was never used
  const char* state;
};

class MixerStirs : public MixingEnd, public ::testing::WithParamInterface<StirCase> {};

TEST_P(MixerStirs, TheChosenFruitsStateAndThenLeavesWithoutCompletingTheMode) {
  StartMode();
  // Must come after StartMode, which resets the choice to 1 and would wipe out an earlier value.
  if (GetParam().chosen) GameManager_F_Live::FruitSelected_IceCreamMakng = GetParam().chosen;
  // Stands in for the egg steps, so that there are whites and yolks in the bowl for the stirring
  // to remove.
  for (engine::GameObject* egg : cracked) {  // both eggs opened into the bowl
    egg->SetActive(true);
    for (engine::GameObject* part : egg->children()) part->SetActive(true);
  }
  group[4]->SetActive(true);
  Drag(*item[4], {0, 1, 0});
  EXPECT_FALSE(item[4]->active_self());
  EXPECT_TRUE(ingredient[5]->active_self());
  EXPECT_TRUE(Bowl().enabled());
  EXPECT_EQ(Bowl().state(), engine::Name(GetParam().state));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/26", "CookingSounds/35"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_2"));

  // Just past the end of the two-second bowl animation.
  Seconds(2.1f);
  EXPECT_FALSE(Bowl().enabled());
  for (engine::GameObject* egg : cracked) {
    EXPECT_FALSE(egg->children()[0]->active_self()) << "the white is stirred in";
    EXPECT_FALSE(egg->children()[1]->active_self()) << "the yolk is stirred in";
    EXPECT_TRUE(egg->children()[2]->active_self()) << "the shell stays on the table";
  }
  EXPECT_TRUE(Restarted(ingredient[5], "Move_MixerInBowl"));
  // The bowl plays the same animation under the mixer and under the beater. Its end may complete
  // the mode only under the beater, or the player would skip the last step.
  EXPECT_FALSE(Restarted(mode_object, "MixingModeCompleted"));
  EXPECT_THAT(Cues(), ElementsAre("VoiceSounds/19"));
  // Gives the mixer's leaving tween time to end, since the mixer is switched off only then.
  Seconds(0.6f);
  EXPECT_FALSE(ingredient[5]->active_self());
}

INSTANTIATE_TEST_SUITE_P(MixingEnd, MixerStirs,
                         ::testing::Values(StirCase{0, "MainBowlAnimation_Fruit1"},
                                           StirCase{3, "MainBowlAnimation_Fruit3"}));

TEST_F(MixingEnd, TheBeaterPickersNextBringsInTheChosenBeater) {
  MixerDone();
  // The saved number counts from 0, so 1 selects the second entry of each list: beater_2, blade_2
  // and Spin2. The mode has already started, so the value has to be read when the picker's Next
  // calls in.
  prefs.SetInt("CurrentBeaterSelected_IceCream", 1);
  mode->SetCurrentBeater_ForMixingMode();
  EXPECT_FALSE(beater_picker->active_self());
  EXPECT_TRUE(beater[0]->active_self());
  EXPECT_EQ(beater[1]->sprite()->sprite, engine::Name("beater_2"));
  EXPECT_EQ(beater[2]->sprite()->sprite, engine::Name("blade_2"));
  EXPECT_EQ(beater[2]->animator()->state(), engine::Name("Spin2"));
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/26", "CookingSounds/35"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_2"));
}

TEST_F(MixingEnd, ASavedBeaterPastTheTablesIsLoggedAndTheBeaterStillComes) {
  MixerDone();
  // 4 lies past the end of all three beater lists. Each lookup reports its own list, and none of
  // the failures may keep the beater from appearing, or the mode could not be finished.
  prefs.SetInt("CurrentBeaterSelected_IceCream", 4);
  mode->SetCurrentBeater_ForMixingMode();
  EXPECT_TRUE(beater[0]->active_self());
  const std::vector<std::string> log = LogLines();
  for (const char* list : {"IceCreamMaking_F_Live.IceCreamBeater_Sprites has no entry 4",
                           "IceCreamMaking_F_Live.IceCreamBeaterBlade_Sprites has no entry 4",
                           "IceCreamMaking_F_Live.IceCreamBeaterBladeAnim_Names has no entry 4"})
    EXPECT_THAT(log, Contains(HasSubstr(list)));
}

TEST_F(MixingEnd, HoldingStirsLettingGoPausesAndHoldingAgainGoesOnToTheEnd) {
  MixerDone();
  mode->SetCurrentBeater_ForMixingMode();
  Frames(1);
  Cues();
  Sparkles();
  // The handle's place is kept from before the shaking, and all presses and releases below use
  // this one point.
  const engine::Vec3 handle = beater[1]->position();

  Press(handle);
  EXPECT_TRUE(Restarted(beater[0], "Animate1_Beater"));
  EXPECT_TRUE(Restarted(beater[0], "Animate2_Beater"));
  EXPECT_TRUE(beater[2]->animator()->enabled());
  EXPECT_FALSE(beater[3]->active_self());
  EXPECT_THAT(DeviceRequests(), ElementsAre(engine::DeviceRequest{"vibrate", ""}));
  EXPECT_TRUE(Bowl().enabled());
  EXPECT_EQ(Bowl().state(), engine::Name("MainBowlAnimation_Fruit1"));
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/30"));
  // Calls the press handler directly, without a release in between. No new cue shows that the
  // running hum is left alone.
  mode->BeaterButtonClicked();  // a second press while the machine hums does not restart it
  EXPECT_THAT(Cues(), IsEmpty());

  Seconds(0.5f);
  Release(handle);
  // About half a second was held, so the time must be past 0.4 s. It is kept to prove both the
  // pause and the later resumption.
  const float stopped_at = Bowl().state_time();
  EXPECT_GT(stopped_at, 0.4f);
  EXPECT_FALSE(Bowl().enabled());
  EXPECT_FALSE(beater[2]->animator()->enabled());
  EXPECT_TRUE(beater[3]->active_self());
  EXPECT_FALSE(Hum().IsPlaying());
  const engine::Vec3 shaken_to = beater[0]->local_position();
  // Three seconds is longer than the whole two-second animation, so a bowl that was still running
  // would reach its end and complete the mode.
  Seconds(3);
  EXPECT_FLOAT_EQ(Bowl().state_time(), stopped_at) << "paused, not ended";
  EXPECT_EQ(beater[0]->local_position(), shaken_to) << "the beater's own tweens are paused too";
  EXPECT_FALSE(Restarted(mode_object, "MixingModeCompleted"));

  Press(handle);
  // The later time rules out a restart, which would have set the animation back near 0.
  EXPECT_GT(Bowl().state_time(), stopped_at) << "goes on from where it stopped";
  EXPECT_TRUE(Hum().IsPlaying());
  Cues();
  // With the first half second this makes about 2.1 s of holding, just past the end of the
  // animation. Only time spent holding counts.
  Seconds(1.6f);  // the rest of the two seconds, held
  // Completion switches the handle's collider off while the finger is still down. No let-go will
  // arrive after that, so the mode has to stop the hum and hide the hint itself.
  EXPECT_FALSE(beater[1]->collider()->enabled);
  EXPECT_FALSE(beater[3]->active_self());
  EXPECT_TRUE(Restarted(beater[0], "MoveBeaterOutside"));
  EXPECT_TRUE(Restarted(mode_object, "MixingModeCompleted"));
  EXPECT_FALSE(Hum().IsPlaying()) << "the let-go never comes once the collider is off";
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/26", "VoiceSounds/19"));
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_4", "TaskParticles_5"));
  // From here the used things shrink away, and the main bowl is moved and scaled ready for the
  // freezing mode.
  EXPECT_TRUE(Restarted(ingredient[5], "ScaleOff_Mixer"));
  EXPECT_TRUE(Restarted(fruit_bowl_button, "ScaleOff_FruitBowl"));
  EXPECT_TRUE(Restarted(salt, "ScaleOff_Salt"));
  EXPECT_TRUE(Restarted(jug, "ScaleOff_WaterJug"));
  EXPECT_TRUE(Restarted(main_bowl, "Move_MainBowlForFreezingMode"));
  EXPECT_TRUE(Restarted(main_bowl, "Scale_MainBowlForFreezingMode"));

  // A let-go normally shows beater[3] again, as it did after the first hold. With the collider off
  // this one must have no effect.
  Release(handle);
  EXPECT_FALSE(beater[3]->active_self()) << "the beater's hint does not come back";
}

TEST_F(MixingEnd, NextAsksForAnInterstitialAndOpensTheLoadingBar) {
  MakeAds();
  StartMode();
  mode->NextButtonClicked();
  EXPECT_THAT(ads->asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_TRUE(loading->active_self());
}

TEST_F(MixingEnd, WithoutAnAdPresenterNextStillOpensTheLoadingBar) {
  StartMode();
  mode->NextButtonClicked();
  // The event is logged whether or not anybody can show an ad, and a missing presenter must not
  // keep the player from going on.
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_TRUE(loading->active_self());
}

}  // namespace
}  // namespace game::testing

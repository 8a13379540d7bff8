// The model every factory picker follows: a fresh install offers only variant 1, a choice is
// stored as a number and a key, a granted reward unlocks a variant for good, and Next asks for
// an interstitial.
#include <cstdio>
#include <filesystem>

#include "tests/selection/picker_world.h"

namespace game::testing {
namespace {

using F = IceCreamMaking_F_Live;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row for each picker class. The value is held by pointer so that a test reads it afresh after
// each tap.
struct PickerCase {
  const char* cls;
  int variants;
  const char* choice_key;
  int* value;                // the controller's class-wide value of the choice
  const char* unlock_prefix;
  bool logs_event;           // whether Next logs "interstitial Ad is Called "
};

// The test library finds this through the argument's type and names a failing case by its class
// instead of dumping the bytes of the struct.
void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.cls; }

// The two beater rows share their choice key, value and unlock prefix, and differ only in whether
// Next logs an event.
const PickerCase kPickers[] = {
    {"ItemSelection_IceCreamMaking_F_Live", 3, "CurrentBowlSelected_IceCream", &F::CurrentBowlSelected_IceCream,
     "IceCreamBowlUnlocked_RewardIcon", true},
    {"ItemSelection_BeaterNew_F_Live", 3, "CurrentBeaterSelected_IceCream", &F::CurrentBeaterSelected_IceCream,
     "IceCreamBeaterUnlocked_RewardIcon", true},
    {"ItemSelection_Beater_F_Live", 3, "CurrentBeaterSelected_IceCream", &F::CurrentBeaterSelected_IceCream,
     "IceCreamBeaterUnlocked_RewardIcon", false},
    {"ItemSelection_Freezer_F_Live", 3, "CurrentFreezerSelected_IceCream", &F::CurrentFreezerSelected_IceCream,
     "IceCreamFreezerUnlocked_RewardIcon", false},
    {"ItemSelection_Shapes_F_Live", 3, "CurrentShapeSelected_IceCream", &F::CurrentShapeSelected_IceCream,
     "IceCreamShapeUnlocked_RewardIcon", true},
    {"ItemSelection_Tray_F_Live", 3, "CurrentTraySelected_IceCream", &F::CurrentTraySelected_IceCream,
     "IceCreamTrayUnlocked_RewardIcon", true},
    {"ItemSelection_CakeCream", 4, "CurrentSelected_CakeCream", &F::CurrentSelected_CakeCream,
     "CakeCreamUnlocked_RewardIcon", true},
};

class PickerModel : public PickerTest, public ::testing::WithParamInterface<PickerCase> {
 protected:
  const PickerCase& c() const { return GetParam(); }
  int last() const { return c().variants; }
  // Unlock keys count variants from 1, unlike the saved choice. Variant 3 of the bowl picker gives
  // "IceCreamBowlUnlocked_RewardIcon3".
  std::string UnlockKey(int k) const { return c().unlock_prefix + std::to_string(k); }
};

TEST_P(PickerModel, OnAFreshInstallOnlyTheFirstVariantCanBeChosen) {
  Panel p = Build(c().cls, c().variants);
  Frames(1);
  // The loop starts at 2 because variant 1 has no badge, so Locked and Free have nothing to look
  // up for it.
  for (int k = 2; k <= last(); ++k) {
    EXPECT_TRUE(p.Locked(k)) << "variant " << k;
    Tap(*p.variants[k - 1]);  // the badge takes the tap; with no ad handler it does nothing
    EXPECT_TRUE(p.Locked(k)) << "variant " << k;
  }
  EXPECT_EQ(*c().value, 0);
  EXPECT_FALSE(prefs.HasKey(c().choice_key));
  EXPECT_FALSE(p.next_button->active_self());
  // The result is dropped on purpose: sounds from the refused taps must not count towards the
  // check after the real choice.
  Cues();

  Tap(*p.variants[0]);
  EXPECT_EQ(*c().value, 1) << "1-based in the class-wide value";
  ASSERT_TRUE(prefs.HasKey(c().choice_key));
  EXPECT_EQ(prefs.GetInt(c().choice_key), 0) << "0-based under the saved key";
  EXPECT_TRUE(p.next_button->active_self());
  EXPECT_THAT(Cues(), Contains("choice"));
}

TEST_P(PickerModel, AChoiceIsStoredAsNumberAndKeyAndTheLastOneWins) {
  // The keys are written before the panel is built, as they would be when a player comes back to
  // the game.
  for (int k = 2; k <= last(); ++k) prefs.SetInt(UnlockKey(k), 1);
  Panel p = Build(c().cls, c().variants);
  for (int k = 2; k <= last(); ++k) EXPECT_TRUE(p.Free(k)) << "unlocked on an earlier run: variant " << k;
  Tap(*p.variants[last() - 1]);
  EXPECT_EQ(*c().value, last());
  EXPECT_EQ(prefs.GetInt(c().choice_key), last() - 1);
  Tap(*p.variants[0]);
  EXPECT_EQ(*c().value, 1);
  EXPECT_EQ(prefs.GetInt(c().choice_key), 0);
}

TEST_P(PickerModel, ABadgeUnlocksItsVariantOnlyWhenARewardIsGranted) {
  Panel p = Build(c().cls, c().variants);
  // Badges begin at variant 2, so the badge of variant k sits at index k - 2. With three variants
  // the last badge is index 1, and with four it is index 2.
  engine::GameObject& badge = *p.badges[last() - 2];
  Tap(badge);  // no ad handler in the scene
  EXPECT_TRUE(p.Locked(last()));

  // The handler joins the scene after the panel was built and already tapped once, so the picker
  // must find it at the time of the tap.
  PickerFakeAds& ads = MakeAds();
  ads.reward = PickerFakeAds::Reward::kNone;
  Tap(badge);
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video"));
  EXPECT_TRUE(p.Locked(last())) << "nothing was shown, so nothing was earned";
  EXPECT_FALSE(prefs.HasKey(UnlockKey(last())));
  Cues();

  ads.reward = PickerFakeAds::Reward::kGrant;
  Tap(badge);
  // The second tap asks for the other kind of rewarded advert, although the first one paid
  // nothing.
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video", "rewarded interstitial"));
  EXPECT_EQ(prefs.GetInt(UnlockKey(last())), 1);
  EXPECT_TRUE(p.Free(last()));
  EXPECT_THAT(Cues(), ElementsAre("reward"));
  for (int k = 2; k < last(); ++k) {
    EXPECT_TRUE(p.Locked(k)) << "only the tapped badge opened: variant " << k;
    EXPECT_FALSE(prefs.HasKey(UnlockKey(k)));
  }
  Tap(*p.variants[last() - 1]);
  EXPECT_EQ(*c().value, last()) << "the unlocked variant can be chosen";
}

TEST_P(PickerModel, AnUnlockAndAChoiceOutliveTheRun) {
  // The class name is part of the file name, so the cases do not share a file. Removing it first
  // keeps a file left by an interrupted run from unlocking variants in advance.
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / (std::string(c().cls) + ".prefs");
  std::filesystem::remove(file);
  {
    // The inner scope ends the first run before the file is opened again. Locals are destroyed in
    // reverse order, so the world goes before the store that its services point to.
    engine::PrefsStore store = engine::PrefsStore::Open(file);
    engine::Services services;
    services.prefs = &store;
    engine::World run(services);
    run.Create("AdManager").AddBehaviour<PickerFakeAds>();
    Panel p = BuildPanel(run, c().cls, c().variants);
    // The fake handler grants by default and pays inside the request, so variant 2 is already
    // unlocked when the next line chooses it.
    p.object->Call("RewarVideoAdButtonClicked_Icon2");
    p.object->Call("IconzButtonClicked", 2);
  }
  engine::PrefsStore store = engine::PrefsStore::Open(file);
  engine::Services services;
  services.prefs = &store;
  engine::World next_run(services);
  Panel p = BuildPanel(next_run, c().cls, c().variants);
  EXPECT_TRUE(p.Free(2));
  for (int k = 3; k <= last(); ++k) EXPECT_TRUE(p.Locked(k)) << "variant " << k;
  // A saved 1 means variant 2, because the key counts from 0.
  EXPECT_EQ(store.GetInt(c().choice_key), 1);
  std::filesystem::remove(file);
}

TEST_P(PickerModel, NextAsksForAnInterstitialHidesItselfAndLeadsOn) {
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  MakeFactory();
  Panel p = Build(c().cls, c().variants);
  Frames(1);
  Tap(*p.variants[0]);
  // Events logged while setting up and choosing are thrown away, so the check below sees only what
  // Next logs.
  analytics.Drain();
  p.object->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  if (c().logs_event) EXPECT_THAT(analytics.Drain(), ElementsAre("interstitial Ad is Called "));
  else EXPECT_THAT(analytics.Drain(), IsEmpty());
  EXPECT_FALSE(p.next_button->active_self());
}

// Class names serve as the case names: they differ from row to row and hold only letters, digits
// and underscores, as the test library requires.
INSTANTIATE_TEST_SUITE_P(FactoryPickers, PickerModel, ::testing::ValuesIn(kPickers),
                         [](const ::testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.cls); });

}  // namespace
}  // namespace game::testing

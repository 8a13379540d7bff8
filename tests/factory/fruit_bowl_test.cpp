// The fruit-bowl picker inside the mixing mode: unlocked fruits are chosen at once, locked ones
// through a rewarded video, and Next puts the chosen fruit over the big bowl.
#include "factory/fruit_bowl_item_selection_f_live.h"
#include "factory/fruit_bowl_selection.h"
#include "tests/factory/mixing_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Adds the picker to the mixing world's popup. Object names, preferences and each choice's index
// count fruits from 1, while the arrays and the picker's lists count from 0, so fruit 2 is
// fruit[1], tick[1] and badge[1].
class FruitBowlPicker : public MixingTest {
 protected:
  FruitBowlPicker() {
    engine::GameObject& p = Make("FruitBowlSelection", popup);
    picker = &p.AddBehaviour<FruitBowlSelection>();
    AddTween(p, "HideFruitSelectionPopup", 0.5f);
    next = &Sprite("FruitBowlNext", &p, {7, -4, 0});
    next->Add<engine::BoxCollider>();
    next->SetActive(false);
    picker->NextButton = next;
    for (int f = 0; f < 3; ++f) {
      const std::string n = std::to_string(f + 1);
      tick[f] = &Hidden("Tick_" + n, &p);
      badge[f] = &Make("Badge_" + n, &p);
      picker->FruitItems_OkButons.emplace_back(tick[f]);
      picker->rewardIcons.emplace_back(badge[f]);
      // The fruits stand at x -4, -1 and 2, far enough apart for a press at one fruit's position
      // to reach that fruit alone.
      fruit[f] = &Sprite("FruitBowlFruit_" + n, &p, {-4.0f + 3 * f, 0, 0});
      fruit[f]->Add<engine::BoxCollider>();
      // This is the press target before the start. For an unlocked fruit the test below finds it
      // replaced by the method that chooses the fruit.
      fruit[f]->Add<engine::PressButton>().on_press = CallOn(*fruit[f], "ItemSelected");
      // The lock must be the first child made: the tests look for it as child(0), ahead of the
      // sparkles.
      Make("Lock_" + n, fruit[f]);
      auto& choice = fruit[f]->AddBehaviour<FruitBowl_ItemSelection_F_Live>();
      choice.index = f + 1;
      engine::GameObject& a = Make("Sparkle1_" + n, fruit[f]);
      engine::GameObject& b = Make("Sparkle2_" + n, fruit[f]);
      a.Add<engine::ParticleSystem>();
      b.Add<engine::ParticleSystem>();
      choice.Particle1 = &a;
      choice.Particle2 = &b;
    }
  }
  // Preferences that unlock a fruit must be set before this call, because the fruits set up their
  // locks as they start. The log is read once at the end to drop the lines from the start.
  void Open() {
    StartMode();
    popup->SetActive(true);
    Frames(1);
    LogLines();
  }
  // Takes the fruit's number from 1 and presses where the fruit stands, so the collider and the
  // PressButton take part as they do in play.
  void Tap(int f) {
    Press(fruit[f - 1]->position());
    Release(fruit[f - 1]->position());
  }
  FruitBowlSelection* picker = nullptr;
  engine::GameObject* next = nullptr;
  engine::GameObject* tick[3] = {};
  engine::GameObject* badge[3] = {};
  engine::GameObject* fruit[3] = {};
};

TEST_F(FruitBowlPicker, AnUnlockedFruitStartsOpenAndIsChosenAtOnce) {
  prefs.SetInt("FruitBowlFruit_2", 1);
  Open();
  EXPECT_FALSE(fruit[1]->child(0)->active_self()) << "no lock on it";
  EXPECT_TRUE(fruit[0]->child(0)->active_self());
  EXPECT_EQ(fruit[1]->Get<engine::PressButton>()->on_press.method,
            engine::Name("RewarVideoAdButtonClicked_FruitSelection"));

  // Shows a tick that the choice must clear, as only the chosen fruit may keep one.
  tick[0]->SetActive(true);  // an earlier choice
  Tap(2);
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 2);
  EXPECT_EQ(prefs.GetInt("FruitBowlFruit_2"), 1);
  EXPECT_TRUE(next->active_self());
  EXPECT_FALSE(tick[0]->active_self());
  EXPECT_TRUE(tick[1]->active_self());
  EXPECT_FALSE(badge[1]->active_self());
  // The choice also reaches the mixing mode: both the item to be added and the ingredient in the
  // bowl take the sprite of fruit 2.
  EXPECT_EQ(item[3]->child(0)->sprite()->sprite, engine::Name("fruit_2"));
  EXPECT_EQ(ingredient[4]->sprite()->sprite, engine::Name("fruit_2"));
  EXPECT_THAT(LogLines(), Contains("GameManager.FruitSelected_IceCreamMakng : 2"));
  EXPECT_THAT(Sparkles(), ElementsAre("Sparkle1_2", "Sparkle2_2"));
}

TEST_F(FruitBowlPicker, ALockedFruitDoesNothingWithoutAnAdHandler) {
  Open();
  Tap(3);
  // The selection was 1 beforehand, so a press on fruit 3 that wrongly succeeded would show here
  // as 3.
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 1);
  EXPECT_FALSE(next->active_self());
  EXPECT_EQ(prefs.GetInt("FruitBowlFruit_3"), 0);
}

TEST_F(FruitBowlPicker, ALockedFruitsRewardChoosesItAndKeepsItUnlockedForLaterRuns) {
  MakeAds();
  Open();
  Tap(3);
  EXPECT_THAT(ads->asked, ElementsAre("rewarded video"));
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 3);
  EXPECT_EQ(prefs.GetInt("FruitBowlFruit_3"), 1);
  EXPECT_TRUE(tick[2]->active_self());

  // The second request goes out as a rewarded interstitial instead of a rewarded video. As no
  // reward comes, fruit 3 remains the choice and nothing is saved for fruit 2.
  ads->reward = PickerFakeAds::Reward::kNone;  // closed before the reward: the next fruit stays locked
  Tap(2);
  EXPECT_THAT(ads->asked, ElementsAre("rewarded video", "rewarded interstitial"));
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 3);
  EXPECT_EQ(prefs.GetInt("FruitBowlFruit_2"), 0);
}

TEST_F(FruitBowlPicker, NextClosesThePopupAndPutsOnlyTheChosenFruitOverTheBowl) {
  prefs.SetInt("FruitBowlFruit_3", 1);
  MakeAds();
  Open();
  Tap(3);
  // All three are shown first, so the test proves that Next hides the two others. Selection 3
  // keeps entry 2.
  for (engine::GameObject* f : single_fruit) f->SetActive(true);
  // Drops events from the choice, leaving only those that Next sends.
  Events();
  picker->NextButton_FruitItemClicked();
  EXPECT_THAT(ads->asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(next->active_self());
  EXPECT_FALSE(next->collider()->enabled);
  EXPECT_TRUE(Restarted(&picker->object(), "HideFruitSelectionPopup"));
  EXPECT_FALSE(single_fruit[0]->active_self());
  EXPECT_FALSE(single_fruit[1]->active_self());
  EXPECT_TRUE(single_fruit[2]->active_self());
  EXPECT_THAT(LogLines(), Contains("GameManager.FruitSelected_IceCreamMakng SingleFruits_OBJS: 3"));
}

TEST_F(FruitBowlPicker, AFruitNumberPastTheListsIsLoggedWithEachListAndTheGameGoesOn) {
  // A second choice behaviour on the first fruit, with index 5 where the lists hold three entries.
  // It is called directly, so the fruit's own press isn't involved.
  auto& stray = fruit[0]->AddBehaviour<FruitBowl_ItemSelection_F_Live>();
  stray.index = 5;
  Open();
  stray.RewarVideoAdButtonClicked_FruitSelection();
  picker->NextButton_FruitItemClicked();
  // Taken once after both calls, because reading the log empties it. Number 5 becomes entry 4 in
  // each message; the SingleFruits_OBJS line comes from Next, the others from the choice.
  const std::vector<std::string> log = LogLines();
  for (const char* line : {"FruitBowlSelection.rewardIcons has no entry 4",
                           "FruitBowlSelection.FruitItems_OkButons has no entry 4",
                           "MixingMode_F_Live.FruitItems_Sprites has no entry 4",
                           "MixingMode_F_Live.SingleFruits_OBJS has no entry 4"})
    EXPECT_THAT(log, Contains(HasSubstr(line)));

  stray.index = 0;  // numbered from 1: a 0 is refused before anything changes
  // A known valid value, so that any write by the refused call can be seen.
  GameManager_F_Live::FruitSelected_IceCreamMakng = 2;
  // Clears sparkles left by the call with index 5, which would otherwise spoil the empty check at
  // the end.
  Sparkles();
  stray.RewarVideoAdButtonClicked_FruitSelection();
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 2);
  EXPECT_THAT(LogLines(), Contains(HasSubstr("FruitBowl_ItemSelection_F_Live.index")));
  EXPECT_THAT(Sparkles(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

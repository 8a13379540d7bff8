// The fruit popup's opening, the choice of a fruit, and its end.
#include <set>

#include "factory/fruit_selection_item_f_live.h"
#include "tests/factory/fruit_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opacity tells a button's state in these tests: 1 when open, 0.7 when closed by the opening
// steps, 0.5 once a fruit has been chosen.
float Alpha(const engine::GameObject* o) { return o->sprite()->color.a; }

TEST_F(FruitPopupTest, TheButtonsDanceAtTheStartAndTheKnifeIsFree) {
  // Set beforehand, so the check after Open proves that the start clears it. The fixture likewise
  // leaves the button animators off, so finding them on is the popup's doing.
  GameManager_F_Live::Knife_FruitCutting_Dragged = true;
  Open();
  EXPECT_FALSE(GameManager_F_Live::Knife_FruitCutting_Dragged);
  for (engine::GameObject* b : button) EXPECT_TRUE(b->animator()->enabled()) << b->name();
  EXPECT_EQ(FruitsSelection_F_Live::instance, popup);
}

TEST_F(FruitPopupTest, TheOpeningStepsStopTheDanceAndOpenTheFruitsAsTheSceneAsks) {
  Open();
  button[0]->Call("SetEnabledFalse_FruitItemsAnimation");  // the intro's last frame, through the relay
  for (engine::GameObject* b : button) EXPECT_FALSE(b->animator()->enabled()) << b->name();
  EXPECT_TRUE(Restarted(popup_object, "StartGameplay_FruitSelection"));

  // All the buttons are closed first so that opening the third stands out: only index 2 may then
  // have full opacity, a collider and a hint.
  popup->SetEnableFalse_AllFruitsItems();
  for (engine::GameObject* b : button) {
    EXPECT_FLOAT_EQ(Alpha(b), 0.7f);
    EXPECT_FALSE(b->collider()->enabled);
  }
  popup->Activate_ThirdFruit_ForCutting();
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(Alpha(button[i]), i == 2 ? 1.0f : 0.7f) << i;
    EXPECT_EQ(button[i]->collider()->enabled, i == 2) << i;
    EXPECT_EQ(button_hint[i]->active_self(), i == 2) << i;
  }

  // Undoes the closing for all six, whichever were open, and the racks' entry sets the dance going
  // again.
  popup->SetActiveTrue_AllFruitsButtons();
  popup->MoveIn_FruitRacks();
  for (engine::GameObject* b : button) {
    EXPECT_FLOAT_EQ(Alpha(b), 1.0f);
    EXPECT_TRUE(b->collider()->enabled);
    EXPECT_EQ(b->animator()->state(), engine::Name("ItemAnim"));
  }
  EXPECT_TRUE(Restarted(rack[0], "MoveIn_LeftSideRack"));
  EXPECT_TRUE(Restarted(rack[1], "MoveIn_RightSideRack"));
}

// The parameter is the fruit's number from 1 to 6; its place in the arrays is one less.
class ChoosingAFruit : public FruitPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChoosingAFruit, ShowsOnlyThatFruitBringsTheKnifeAndSaysItsName) {
  const int n = GetParam();
  Open();
  EXPECT_TRUE(title->active_self());
  // n % 6 is the index of the fruit after the chosen one, wrapping at the end: 1 gives 1, 4 gives
  // 4, 6 gives 0. It is never n - 1, so this fruit has to be hidden by the choice.
  fruit[(n % 6)]->SetActive(true);  // another fruit left out from before
  // Choose opens all the buttons before it presses, so the closed colliders and the 0.5 opacity
  // checked below come from the choice itself.
  Choose(n);
  EXPECT_FALSE(title->active_self()) << "\"Pick a fruit!\" stays up while cutting";
  EXPECT_EQ(GameManager_F_Live::FruitCutting_IceCreamMakng, n);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fruit[i]->active_self(), i == n - 1) << i;
    EXPECT_FALSE(button[i]->collider()->enabled);
    EXPECT_FALSE(button[i]->animator()->enabled());
    EXPECT_FLOAT_EQ(Alpha(button[i]), 0.5f);
    EXPECT_FALSE(button_hint[i]->active_self());
  }
  // The popup keeps the chosen fruit here, and the checks below expect the same object to play its
  // entrance.
  EXPECT_EQ(popup->CurrentFruitObj.get(), fruit[n - 1]);
  EXPECT_TRUE(Restarted(fruit[n - 1], "ShowFruit"));
  EXPECT_TRUE(Restarted(rack[0], "MoveOut_LeftSideRack"));
  EXPECT_TRUE(Restarted(rack[1], "MoveOut_RightSideRack"));
  EXPECT_TRUE(knife_group->active_self());
  EXPECT_TRUE(Restarted(knife_group, "MoveIn_KnifeOBJ"));
  const std::string s = std::to_string(n);
  EXPECT_THAT(Sparkles(), ElementsAre("Particle1_" + s, "Particle2_" + s));

  rack[0]->SetActive(false);  // a rack that hides as it slides out does not silence the name
  rack[1]->SetActive(false);
  // Brackets the delay before the name: silent at 1.4 s, spoken by 1.55 s. Fruit n uses sound n -
  // 1, so fruit 4 is "FruitSounds/3".
  Seconds(1.4f);
  EXPECT_THAT(Cues(), IsEmpty());
  Seconds(0.15f);
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/" + std::to_string(n - 1)));
}

// Covers the first fruit, the first one on the right rack, and the last, where the leftover fruit
// wraps round to index 0.
INSTANTIATE_TEST_SUITE_P(FruitPopupTest, ChoosingAFruit, ::testing::Values(1, 4, 6));

TEST_F(FruitPopupTest, AFruitButtonPastTheSixIsLoggedAndChangesNothing) {
  Open();
  auto* stray = button[0]->GetBehaviour<Fruits_ItemSelection_F_Live>();
  // Number 7 becomes entry 6, one past the last of six. It must be refused before the selection,
  // the knife or the sparkles are touched.
  stray->index = 7;
  stray->RewarVideoAdButtonClicked_FruitSelection();
  EXPECT_EQ(GameManager_F_Live::FruitCutting_IceCreamMakng, 1);
  EXPECT_FALSE(knife_group->active_self());
  EXPECT_THAT(Sparkles(), IsEmpty());
  EXPECT_THAT(LogLines(), Contains(HasSubstr("FruitsSelection_F_Live.Fruits has no entry 6")));
}

TEST_F(FruitPopupTest, TheEndSendsTheFruitAndKnifeAwayAndNextOpensTheFruitBowlPicker) {
  MakeAds();
  Open();
  Choose(2);
  // No drag took place here, so the animator is switched on by hand. Otherwise the later check
  // that it is off would prove nothing.
  knife->animator()->SetEnabled(true);
  // The event names no fruit. Fruit 2 is sent away because it is the current choice.
  Relay("FruitsSelection_KnifeAnimationCompleted");
  EXPECT_TRUE(Restarted(fruit[1], "MoveOutside_AfterCutting"));
  EXPECT_FALSE(knife->animator()->enabled());
  EXPECT_TRUE(Restarted(knife_group, "MoveOut_KnifeOBJ"));

  Sparkles();
  Cues();
  popup->ShowNextButton();
  EXPECT_THAT(Sparkles(), ElementsAre("TaskParticles_5"));
  EXPECT_THAT(Cues(), ElementsAre("ParticlesSounds/0", "FruitSounds/9"));
  EXPECT_TRUE(next->active_self());

  Events();
  // Choosing a fruit already slid the racks out, so that 0.5 s slide must be over before a new
  // start can be told from it.
  Seconds(1);  // the racks' earlier slide has ended
  popup->NextButton_FruitPopupClicked();
  EXPECT_THAT(ads->asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(next->active_self());
  EXPECT_FALSE(next->collider()->enabled);
  EXPECT_TRUE(bowl_picker->active_self());
  EXPECT_TRUE(Restarted(rack[0], "MoveOut_LeftSideRack"));
  EXPECT_TRUE(Restarted(rack[1], "MoveOut_RightSideRack"));
}

TEST_F(FruitPopupTest, StarsComeWithOneOfThreeCheersAndTheKnifeIsAskedFor) {
  Open();
  std::set<std::string> heard;
  // Were the three cheers equally likely, forty draws would miss one of them about three times in
  // ten million runs, so the test is steady without a fixed seed.
  for (int i = 0; i < 40; ++i) {
    popup->PlayStarParticles();
    const std::vector<std::string> cues = Cues();
    ASSERT_EQ(cues.size(), 1u);
    heard.insert(cues[0]);
  }
  // The set is sorted, so the order expected here doesn't depend on the order in which the cheers
  // were heard.
  EXPECT_THAT(heard, ElementsAre("OtherzSounds/24", "OtherzSounds/25", "OtherzSounds/26"));
  EXPECT_THAT(Sparkles(), Contains("Stars"));
  popup->PlaySound_UseKnife();
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/8"));
}

}  // namespace
}  // namespace game::testing

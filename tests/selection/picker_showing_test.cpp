// What each picker shows of a choice, where its Next leads, and how it copes with saved keys
// and rewards that do not fit.
#include "frame/loading_bar.h"
#include "platform/engine/animation.h"
#include "platform/engine/tween.h"
#include "tests/selection/picker_world.h"

namespace game::testing {
namespace {

using F = IceCreamMaking_F_Live;
using ::testing::Contains;
using ::testing::HasSubstr;

class PickerShowing : public PickerTest {
 protected:
  static std::string SpriteOf(const engine::GameObject* o) { return o->sprite()->sprite.str(); }
  // Tells whether the object's scene tween with this id is running now, so it can be asked
  // straight after a call, before any frame has run.
  static bool Playing(const engine::GameObject* o, const char* tween) {
    return o->scene_tweens()->IsPlaying(engine::Name(tween));
  }
  // Draining empties the log, so each call returns only the lines written since the last one. They
  // are joined into one text so that a substring match can search them together.
  static std::string AllLog() {
    std::string all;
    for (const std::string& line : engine::Log::Drain()) all += line + "\n";
    return all;
  }
};

// Answers the mixing mode's one method, as the mixing mode does.
class BeaterTaker : public engine::Behaviour {
  ENGINE_CLASS(BeaterTaker)
 public:
  int taken = 0;
  void SetCurrentBeater_ForMixingMode() { ++taken; }
};
ENGINE_DEFINE_CLASS(BeaterTaker, engine::Behaviour, c) {
  // The method is registered by name because this class is local to the test, and a panel can
  // reach it only by that name.
  c.Method("SetCurrentBeater_ForMixingMode", &BeaterTaker::SetCurrentBeater_ForMixingMode);
}

TEST_F(PickerShowing, AnimatedShowcasesPlayTheChosenVariantsAnimation) {
  const struct {
    const char* cls;
    const char* states[3];
  } kCases[] = {
      {"ItemSelection_IceCreamMaking_F_Live", {"ItemSelection_Anim", "ItemSelection_Anim_2", "ItemSelection_Anim_3"}},
      {"ItemSelection_BeaterNew_F_Live",
       {"ItemSelectionAnim_Item1", "ItemSelectionAnim_Item2", "ItemSelectionAnim_Item3"}},
      {"ItemSelection_Shapes_F_Live",
       {"ItemSelectionAnim_Item1", "ItemSelectionAnim_Item2", "ItemSelectionAnim_Item3"}},
      {"ItemSelection_Tray_F_Live",
       {"ItemSelectionAnimations2_Item1", "ItemSelectionAnimations2_Item2", "ItemSelectionAnimations2_Item3"}},
  };
  for (const auto& row : kCases) {
    // Each row gets its own world and saved keys, so one picker's choice cannot pass for the next
    // one's.
    engine::World w{engine::Services{}};
    Panel p = BuildPanel(w, row.cls, 3);
    // The order starts away from variant 1 and comes back to it, so each call has to change the
    // state. Ending on 1 also leaves the first state and a saved 0 for the refused choice below to
    // keep.
    for (int k : {2, 3, 1}) {
      p.object->Call("IconzButtonClicked", k);
      const engine::Animator& showcase = *p.showcase->animator();
      EXPECT_TRUE(showcase.enabled()) << row.cls;
      EXPECT_EQ(showcase.state().str(), row.states[k - 1]) << row.cls;
    }
    p.object->Call("IconzButtonClicked", 4);  // a button bound past the last variant
    EXPECT_EQ(p.showcase->animator()->state().str(), row.states[0]) << row.cls;
    // Had the refused choice been stored, the key would hold 3 here instead of 0.
    EXPECT_EQ(w.prefs().GetInt(p.picker->keys().choice.name), 0) << row.cls;
  }
  EXPECT_THAT(AllLog(), HasSubstr("has no variant 4 to choose"));
}

TEST_F(PickerShowing, ShowcasesShowTheSavedChoiceScaleInAndShowEachNewChoice) {
  // The factory lives in the fixture's world while the panels below are built in worlds of their
  // own, so its freezer images have to be reachable without going through the panel's world.
  MakeFactory();
  const struct {
    const char* cls;
    const char* key;
    int saved;  // -1: nothing saved yet
    const char* body;
    const char* front;  // what the door shows; "scene_front" when the panel has none
  } kCases[] = {
      {"ItemSelection_Beater_F_Live", "CurrentBeaterSelected_IceCream", -1, "item_1", "scene_front"},
      {"ItemSelection_Beater_F_Live", "CurrentBeaterSelected_IceCream", 2, "item_3", "scene_front"},
      {"ItemSelection_Freezer_F_Live", "CurrentFreezerSelected_IceCream", -1, "freezer_1", "door_1"},
      {"ItemSelection_Freezer_F_Live", "CurrentFreezerSelected_IceCream", 1, "freezer_2", "door_2"},
  };
  for (const auto& row : kCases) {
    engine::Services services;
    engine::World w(services);
    // For -1 the key stays absent, which is different from a stored -1; an absent key is expected
    // to show the first variant.
    if (row.saved >= 0) w.prefs().SetInt(row.key, row.saved);
    Panel p = BuildPanel(w, row.cls, 3);
    SCOPED_TRACE(std::string(row.cls) + " saved " + std::to_string(row.saved));
    // The saved number counts from 0, so 2 shows item_3 and, for the freezer, 1 shows freezer_2.
    // No choice was made in this run, so the image comes from the saved key alone.
    EXPECT_EQ(SpriteOf(p.main_item), row.body);
    EXPECT_EQ(SpriteOf(p.main_item_front), row.front);
    // No frame has run yet, so both tweens must have been started by switching the panel on.
    EXPECT_TRUE(Playing(p.main_item, "ScaleOn_MainItem"));
    EXPECT_TRUE(Playing(p.popup, "ScaleOn_IconzBG"));
  }

  // The freezer draws on two sources: a saved choice shows the factory's freezer and door images,
  // as in the table above, while a new choice shows the panel's own item and front images.
  Panel freezer = Build("ItemSelection_Freezer_F_Live");
  freezer.object->Call("IconzButtonClicked", 3);
  EXPECT_EQ(SpriteOf(freezer.main_item), "item_3");
  EXPECT_EQ(SpriteOf(freezer.main_item_front), "front_3");
  // BuildPanel leaves these renderers half-transparent grey, so this passes only if the choice
  // also resets the colour.
  EXPECT_EQ(freezer.main_item->sprite()->color, engine::Color{}) << "opaque white";
  EXPECT_EQ(freezer.main_item_front->sprite()->color, engine::Color{});
}

TEST_F(PickerShowing, AShowcaseUnlockSparklesOverItsBadge) {
  MakeAds();
  Panel p = Build("ItemSelection_Beater_F_Live");
  // Particle plays from building the panel are dropped, so the count of one below belongs to the
  // unlock.
  world.DrainParticlePlays();
  Tap(*p.badges[1]);
  const auto plays = world.DrainParticlePlays();
  ASSERT_EQ(plays.size(), 1u);
  // Badges and their sparkles are filled in step, so index 1 is variant 3 in both lists.
  EXPECT_EQ(plays[0].object, p.badge_sparkles[1]->id());
}

TEST_F(PickerShowing, ShowcasesScaleOutOnNextAndWhenHiddenAndStayShown) {
  Panel p = Build("ItemSelection_Freezer_F_Live");
  p.object->Call("NextButtonClicked");
  EXPECT_TRUE(p.object->active_self()) << "the freezing mode's steps follow on the same screen";
  EXPECT_TRUE(Playing(p.main_item, "ScaleOff_MainItem"));
  EXPECT_TRUE(Playing(p.popup, "ScaleOff_IconzBG"));
  // At sixty frames a second this is half a second, longer than the 0.3 seconds the fixture gives
  // each tween. The tween has to be over here, or the check after hiding the panel could not tell
  // a new start from the old one still running.
  Frames(30);
  EXPECT_FALSE(Playing(p.main_item, "ScaleOff_MainItem"));
  p.object->SetActive(false);
  EXPECT_TRUE(Playing(p.main_item, "ScaleOff_MainItem"));
}

TEST_F(PickerShowing, PanelsThatLeadToAModeHideThemselvesAndShowIt) {
  for (const char* cls :
       {"ItemSelection_IceCreamMaking_F_Live", "ItemSelection_Shapes_F_Live", "ItemSelection_CakeCream"}) {
    engine::World w{engine::Services{}};
    // Four variants suit the cake panel; the other two merely get one button more than they use.
    Panel p = BuildPanel(w, cls, 4);
    p.object->Call("IconzButtonClicked", 1);
    p.object->Call("NextButtonClicked");
    EXPECT_FALSE(p.object->active_self()) << cls;
    EXPECT_TRUE(p.next_mode->active_self()) << cls;
  }
}

TEST_F(PickerShowing, TheTrayLeadsThroughTheLoadingBarToTheCakeCuttingMode) {
  // The factory is needed because the loading bar ends by switching on one of its modes, not the
  // NextMode object that the fixture builds.
  IceCreamMaking_F_Live& factory = MakeFactory();
  Panel p = Build("ItemSelection_Tray_F_Live");
  p.object->Call("IconzButtonClicked", 1);
  p.object->Call("NextButtonClicked");
  EXPECT_FALSE(p.object->active_self());
  EXPECT_TRUE(p.loading->active_self());
  // This is just over ten seconds at sixty frames a second, by which time the bar must have
  // finished and switched the mode on.
  Frames(601);
  EXPECT_TRUE(factory.Modes[7]->live());
  // The neighbouring mode is checked too, so that an index one too low would be noticed.
  EXPECT_FALSE(factory.Modes[6]->live());
}

TEST_F(PickerShowing, TheBeaterPanelHandsTheBeaterToTheMixingModeAndGoesOnWithoutOne) {
  // There is no mixing mode in the scene yet, so the first Next has nobody to hand the beater to.
  // It must log the method it could not call and still hide the panel.
  Panel p = Build("ItemSelection_BeaterNew_F_Live");
  p.object->Call("NextButtonClicked");
  EXPECT_FALSE(p.object->active_self());
  EXPECT_THAT(AllLog(), HasSubstr("SetCurrentBeater_ForMixingMode"));

  BeaterTaker& mixing = Make("MixingMode").AddBehaviour<BeaterTaker>();
  // The first Next hid the panel, so it is shown again before the second one.
  p.object->SetActive(true);
  p.object->Call("NextButtonClicked");
  EXPECT_EQ(mixing.taken, 1);
  EXPECT_FALSE(p.object->active_self());
}

TEST_F(PickerShowing, BothBeaterPanelsShareTheirUnlocksAndChoice) {
  MakeAds();
  Panel mixing_panel = Build("ItemSelection_BeaterNew_F_Live");
  Tap(*mixing_panel.badges[0]);
  engine::Services services;
  // The second world shares the saved keys with the first and nothing else, so the unlock can
  // reach the other panel only through them.
  services.prefs = &prefs;
  engine::World later(services);
  Panel showcase = BuildPanel(later, "ItemSelection_Beater_F_Live", 3);
  EXPECT_TRUE(showcase.Free(2));
  EXPECT_TRUE(showcase.Locked(3));
  showcase.object->Call("IconzButtonClicked", 2);
  // The same choice of variant 2 is 1 under the saved key and 2 in the class-wide value.
  EXPECT_EQ(prefs.GetInt("CurrentBeaterSelected_IceCream"), 1);
  EXPECT_EQ(F::CurrentBeaterSelected_IceCream, 2);
}

TEST_F(PickerShowing, TheCakeCreamPanelDrawsTheBakedCakeOnTheChosenTrayAndSparklesEachCream) {
  prefs.SetInt("CurrentShapeSelected_IceCream", 1);  // heart
  prefs.SetInt("CurrentTraySelected_IceCream", 2);
  // This value counts from 1, unlike the two saved keys above. With shape 1 and tray 2 saved, the
  // panel draws the second heart cake, heart_2, on the third tray, tray_3.
  GameManager_F_Live::FruitSelected_IceCreamMakng = 2;
  Panel p = Build("ItemSelection_CakeCream", 4);
  EXPECT_EQ(SpriteOf(p.cake), "heart_2");
  EXPECT_EQ(SpriteOf(p.tray), "tray_3");
  world.DrainParticlePlays();
  p.object->Call("IconzButtonClicked", 3);
  const auto plays = world.DrainParticlePlays();
  ASSERT_EQ(plays.size(), 1u);
  // Variant 3 plays the particle object at index 2 and no other.
  EXPECT_EQ(plays[0].object, p.sparkles[2]->id());
}

TEST_F(PickerShowing, SavedKeysBeyondTheListsAreLoggedAndSkipped) {
  MakeFactory();
  const struct {
    const char* cls;
    const char* key;
    int value;
    const char* logged;
  } kCases[] = {
      // Written by a panel with more variants than this one has images for, or damaged.
      {"ItemSelection_Beater_F_Live", "CurrentBeaterSelected_IceCream", 3,
       "ItemSelection_Beater_F_Live.MainItem_Sprites has no entry 3 (it has 3)"},
      {"ItemSelection_Beater_F_Live", "CurrentBeaterSelected_IceCream", -1,
       "ItemSelection_Beater_F_Live.MainItem_Sprites has no entry -1"},
      {"ItemSelection_Freezer_F_Live", "CurrentFreezerSelected_IceCream", 3,
       "IceCreamMaking_F_Live.IceCreamFreezer_Sprites has no entry 3"},
      // The cake counts a shape or tray it cannot draw as the first, so a cake always shows.
      {"ItemSelection_CakeCream", "CurrentShapeSelected_IceCream", 3,
       "saved CurrentShapeSelected_IceCream = 3 is not one of the 3 choices; the first one is used"},
      {"ItemSelection_CakeCream", "CurrentTraySelected_IceCream", 3,
       "saved CurrentTraySelected_IceCream = 3 is not one of the 3 choices; the first one is used"},
  };
  for (const auto& row : kCases) {
    // The log starts empty for each row, so a message from an earlier row cannot satisfy this one.
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    engine::World w{engine::Services{}};
    // The bad key has to be in place before the panel is built, since the message is expected
    // before anything is chosen.
    w.prefs().SetInt(row.key, row.value);
    // The panel gets four variants, but the fixture's item, front and tray lists keep three
    // entries. A saved 3, which means variant 4, is therefore one past their end.
    Panel p = BuildPanel(w, row.cls, 4);
    EXPECT_THAT(AllLog(), HasSubstr(row.logged)) << row.cls << " " << row.key;
    p.object->Call("IconzButtonClicked", 1);
    EXPECT_TRUE(p.next_button->active_self()) << "the panel stays usable";
  }
}

TEST_F(PickerShowing, TheRewardGoesToTheBadgeTappedLastEvenWhenThePanelIsGoneByThen) {
  PickerFakeAds& ads = MakeAds();
  // The handler keeps the reward routine instead of running it, so the test decides when the
  // advert pays.
  ads.reward = PickerFakeAds::Reward::kHold;
  Panel p = Build("ItemSelection_IceCreamMaking_F_Live");
  Tap(*p.badges[0]);
  Tap(*p.badges[1]);  // the newer request replaces the older one's reward
  ads.PayHeldReward();
  // Only the routine of the second badge was still held, so variant 2 stays locked although its
  // advert was asked for first.
  EXPECT_TRUE(p.Locked(2));
  EXPECT_TRUE(p.Free(3));
  EXPECT_FALSE(prefs.HasKey("IceCreamBowlUnlocked_RewardIcon2"));

  Tap(*p.badges[0]);
  p.object->Destroy();
  // The frame lets the destruction finish, so the routine is run with no panel left to update.
  Frames(1);
  ads.PayHeldReward();  // an advert that pays when it closes, after the scene moved on
  // The unlock must still be saved, so the reward routine cannot depend on the panel being alive.
  EXPECT_EQ(prefs.GetInt("IceCreamBowlUnlocked_RewardIcon2"), 1);
}

}  // namespace
}  // namespace game::testing

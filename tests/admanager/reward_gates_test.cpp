// The watch-a-video gates and the banner-swapping panel, on the real ad manager.
#include "platform/engine/box_collider.h"
#include "platform/engine/screen_widgets.h"
#include "selection/reward_gates.h"
#include "tests/admanager/manager_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

class Gates : public ManagerTest {
 protected:
  // Plain pointers to objects the world owns; they are of no use once the object has been
  // destroyed.
  struct Gate {
    RewardGate* gate;
    engine::GameObject* item;
    engine::GameObject* button;
    // An item counts as locked while its collider is off, so the tests look at the object itself
    // and not at the stored value.
    bool Locked() const { return !item->collider()->enabled; }
  };

  // The gate sits on the button and points to a separate item. Its fields are set before the
  // frame, so they are in place when the gate starts and looks up its key.
  template <class T>
  Gate MakeGate(const std::string& key) {
    engine::GameObject& item = world.Create("Item");
    item.Add<engine::BoxCollider>();
    engine::GameObject& button = world.Create("Watch");
    T& gate = button.AddBehaviour<T>();
    gate.CurrentItem = &item;
    gate.RewardedVideoButton = &button;
    gate.CurrentItemName = key;
    Frames(1);
    return {&gate, &item, &button};
  }
};

TEST_F(Gates, AFactoryGateUnlocksWhenTheVideoOpensAndStaysUnlockedNextTime) {
  MakeManager();
  prefs.SetInt("Cone_3", 1);  // an object-name unlock is not a gate unlock
  Gate g = MakeGate<RewardedVideo_F_Live>("Cone_3");
  EXPECT_TRUE(g.Locked());
  EXPECT_TRUE(g.button->active_self());
  Events();
  g.gate->RewardedVideoAdButtonClicked();
  Frames(2);
  EXPECT_FALSE(g.Locked());
  EXPECT_FALSE(g.button->active_self());
  // The gate writes 2 over the 1 stored above, which is how a gate unlock is told from an
  // object-name unlock.
  EXPECT_EQ(prefs.GetInt("Cone_3"), 2);
  EXPECT_EQ(prefs.GetInt("RewardComplete_UnlockPanCakeMode"), 1);
  EXPECT_THAT(Events(), Contains("RewardedVideo Ad is Called "));

  // A new gate with the same key finds the 2 and opens at its start, without another video.
  Gate again = MakeGate<RewardedVideo_F_Live>("Cone_3");
  EXPECT_FALSE(again.Locked());
  EXPECT_FALSE(again.button->active_self());
}

TEST_F(Gates, WithNothingToShowAGateStaysLockedAndTheGameGoesOn) {
  net.Configure(ads::Placement::kRewarded, {.fill = ads::Fill::kNever});
  MakeManager();
  Gate g = MakeGate<RewardedVideo_F_Live>("Cone_2");
  g.gate->RewardedVideoAdButtonClicked();
  Frames(3);
  EXPECT_TRUE(g.Locked());
  EXPECT_EQ(prefs.GetInt("Cone_2"), 0);
}

TEST_F(Gates, TheSupermarketGateAsksForTheVideoAndUnlocksWithoutThePancakeKey) {
  MakeManager();
  Gate g = MakeGate<RewardedVideo>("Trolly_2");
  g.gate->RewardedVideoAdButtonClicked();
  Frames(2);
  EXPECT_FALSE(g.Locked());
  EXPECT_EQ(prefs.GetInt("Trolly_2"), 2);
  // The factory gate sets this key to 1 as well; the supermarket gate leaves it alone.
  EXPECT_EQ(prefs.GetInt("RewardComplete_UnlockPanCakeMode"), 0);
  EXPECT_THAT(engine::Log::Drain(), IsSupersetOf({"RewardedVideoAdButtonClicked ", "CurrentItemName : Trolly_2"}));
}

TEST_F(Gates, ARewardForAGateThatIsGoneIsSkipped) {
  MakeManager();
  Gate g = MakeGate<RewardedVideo_F_Live>("Cone_2");
  g.gate->RewardedVideoAdButtonClicked();
  // The gate goes away with its button while the reward is still on its way, so the callback must
  // notice that and leave the key unwritten.
  g.button->Destroy();
  Frames(3);
  EXPECT_EQ(prefs.GetInt("Cone_2"), 0);
}

TEST_F(Gates, TheOverlayGateGoesOnceItsItemIsFree) {
  MakeManager();
  // The overlay gate uses its object's own name as the key. A stored 1 removes FreeOverlay in the
  // first frame, while LockedOverlay waits for the click.
  prefs.SetInt("FreeOverlay", 1);
  world.Create("FreeOverlay").AddBehaviour<RewardedVideoAdCaller_F_Live>();
  engine::GameObject& locked = world.Create("LockedOverlay");
  auto& button = locked.Add<engine::ScreenButton>();
  locked.AddBehaviour<RewardedVideoAdCaller_F_Live>().isUnlock = true;
  Frames(1);
  EXPECT_TRUE(world.FindAllNamed("FreeOverlay").empty());
  button.Click();
  Frames(2);
  // This gate stores 1, where the item gates store 2.
  EXPECT_EQ(prefs.GetInt("LockedOverlay"), 1);
  EXPECT_TRUE(world.FindAllNamed("LockedOverlay").empty());
}

TEST_F(Gates, TheBigBannerPanelSwapsBannersWhileItIsShown) {
  MakeManager();
  engine::GameObject& panel = world.Create("Panel");
  // The panel is inactive while the script is added, so the swap happens at SetActive(true), after
  // the diary has been emptied. No frame is needed, as the script reacts within the call.
  panel.SetActive(false);
  panel.AddBehaviour<BigBannerCallingScript_F_Live>();
  Diary();
  panel.SetActive(true);
  EXPECT_THAT(Diary(), IsSupersetOf({"u/b2-medium hide", "u/mb-medium show", "u/mb-medium position"}));
  panel.SetActive(false);
  const auto diary = Diary();
  EXPECT_THAT(diary, IsSupersetOf({"u/b2-medium show", "u/mb-medium hide"}));
}

}  // namespace
}  // namespace game::testing

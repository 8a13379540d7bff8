/*
 * Turns a tap on one fruit into the choice of that fruit for the mixing mode. An unlocked fruit
 * has its buttons rewired at the start to call the choice directly, while a locked one goes
 * through ItemSelected and waits for an ad's reward. Both ways end in
 * RewarVideoAdButtonClicked_FruitSelection, which stores the fruit number class-wide, saves the
 * unlock and updates the picker and the mixing mode, each only if it is live.
 */
#include "factory/fruit_bowl_item_selection_f_live.h"

#include <string>

#include "ads/ads_handler.h"
#include "factory/fruit_bowl_selection.h"
#include "factory/mixing_mode_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/locked_tap.h"
#include "frame/saved_keys.h"
#include "frame/list_at.h"

namespace game {
namespace {

// Bindings call methods by name, so both names must equal those registered at the end of the file.
const engine::Name kItemSelected("ItemSelected");
const engine::Name kChoose("RewarVideoAdButtonClicked_FruitSelection");

// An unlocked fruit's tap goes straight to the choice, no longer through the lock check.
void RouteTapToChoice(engine::GameObject& item) {
  if (auto* press = item.Get<engine::PressButton>()) {
    press->on_press.target = engine::ObjectRef(&item);
    press->on_press.action = engine::ObjectAction::kCall;
    press->on_press.method = kChoose;
  }
  // A ScreenButton can hold several bindings. Only those that call ItemSelected are redirected,
  // and the rest keep their work.
  if (auto* button = item.Get<engine::ScreenButton>())
    for (engine::Binding& b : button->on_click)
      if (b.action == engine::ObjectAction::kCall && b.method == kItemSelected) b.method = kChoose;
}

}  // namespace

bool FruitBowl_ItemSelection_F_Live::Unlocked() const { return IsUnlocked(world().prefs(), KeyFamily::kObjectUnlock, object().name()); }

void FruitBowl_ItemSelection_F_Live::OnStart() {
  if (!Unlocked()) return;
  RouteTapToChoice(object());
  SetShown(ChildOf(&object(), 0), false);  // the lock badge
}

void FruitBowl_ItemSelection_F_Live::ItemSelected() {
  // Checked again here because a reward unlocks the fruit without rewiring its buttons: later taps
  // still arrive at this method and must not ask for another video.
  if (Unlocked()) return RewarVideoAdButtonClicked_FruitSelection();
  AnswerLockedTap();
  AdsHandler* ads = FindAdsHandler(world());
  if (!ads) return;
  // The reward may come after this fruit's scene has gone: it then does nothing.
  engine::ObjectRef self(&object());
  ads->ShowRewardedAdsBoth([self] {
    if (engine::GameObject* item = self.get())
      if (auto* fruit = item->GetBehaviour<FruitBowl_ItemSelection_F_Live>())
        fruit->RewarVideoAdButtonClicked_FruitSelection();
  });
}

void FruitBowl_ItemSelection_F_Live::RewarVideoAdButtonClicked_FruitSelection() {
  if (index < 1) {
    // Every reader indexes its lists with the fruit number - 1: a number below 1 is never stored.
    engine::Log::Once("fruit-index:" + object().Path(), engine::LogLevel::kError,
                      "FruitBowl_ItemSelection_F_Live.index of '" + object().Path() + "' is " +
                          std::to_string(index) + "; fruits are numbered from 1, so it is not chosen");
    return;
  }
  FruitBowlSelection* picker = FruitBowlSelection::instance;
  // With index 3, entry 2 is used in the picker's lists and passed to the mixing mode, while the
  // game manager stores 3 itself.
  if (picker) SetShown(EntryOf(*picker, picker->rewardIcons, index - 1), false);
  SetShown(ChildOf(&object(), 0), false);
  GameManager_F_Live::FruitSelected_IceCreamMakng = index;
  // The key is the scene object's name, so renaming the object makes an unlocked fruit locked
  // again.
  SaveUnlocked(world().prefs(), KeyFamily::kObjectUnlock, object().name());
  if (picker) SetShown(picker->NextButton.get(), true);
  if (MixingMode_F_Live* mixing = MixingMode_F_Live::instance) mixing->CurrentFruitSelected(index - 1);
  if (picker) {
    // All ticks are cleared before one is shown; the other way round would hide the new tick too.
    picker->SetEnabledFalse_FruitItems_OkButtons();
    SetShown(EntryOf(*picker, picker->FruitItems_OkButons, index - 1), true);
  }
  engine::Log::Info("GameManager.FruitSelected_IceCreamMakng : " + std::to_string(index));
  Particle1->Play();
  Particle2->Play();
}

ENGINE_DEFINE_CLASS(FruitBowl_ItemSelection_F_Live, engine::Behaviour, c) {
  using F = FruitBowl_ItemSelection_F_Live;
  c.Field("index", &F::index);
  c.Field("Particle1", &F::Particle1);
  c.Field("Particle2", &F::Particle2);
  c.Method("ItemSelected", &F::ItemSelected);
  c.Method("RewarVideoAdButtonClicked_FruitSelection", &F::RewarVideoAdButtonClicked_FruitSelection);
}

}  // namespace game

/*
 * Turns a press on a cone into a choice, with a rewarded advert in between while the cone is
 * locked. Both ways meet in RewarVideoAdButtonClicked_ItemSelected, which saves the unlock, lets
 * the popup be closed, dims the other cones and passes the cone's number to the live pouring mode.
 * The saved key is the object's name, so renaming a cone in the scene loses its unlock.
 */
#include "factory/pouring_cone_selection.h"

#include "factory/mixing_object_steps.h"
#include "factory/pouring_mode_f_live.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/locked_tap.h"
#include "frame/sound_controller.h"
#include "frame/saved_keys.h"

namespace game {
namespace {


// Takes the child directly and not through ChildOf, so a cone without a badge is not logged.
void HideBadge(engine::GameObject& cone) { SetShown(cone.child(0), false); }

}  // namespace

void ConeSelection_F_Live::Enable_CrossButton() { SetShown(CrossButton.get(), true); }

bool Cones_ItemSelection_F_Live::Unlocked() const { return IsUnlocked(world().prefs(), KeyFamily::kObjectUnlock, UnlockKey()); }

// Only a cone already unlocked at this point has its press rebound. One unlocked later keeps
// ItemSelected, which reads the saved key on each press and so reaches the same choice.
void Cones_ItemSelection_F_Live::OnStart() {
  if (!Unlocked()) return;
  HideBadge(object());
  if (auto* press = object().Get<engine::PressButton>())
    press->on_press = engine::Binding{engine::ObjectRef(&object()), engine::ObjectAction::kCall,
                                      engine::Name("RewarVideoAdButtonClicked_ItemSelected"), {}};
}

void Cones_ItemSelection_F_Live::ItemSelected() {
  if (Unlocked()) return RewarVideoAdButtonClicked_ItemSelected();
  // The tap gets its answer before the advert is looked for, so a locked cone still responds when
  // there is no ads handler.
  AnswerLockedTap();
  if (AdsHandler* ads = FindAdsHandler(world())) ads->ShowRewardedAdsBoth(RewardRoutine());
}

void Cones_ItemSelection_F_Live::RewarVideoAdButtonClicked_ItemSelected() {
  HideBadge(object());
  // Saved before the popup and the mode are looked up, so the unlock stays even when neither is
  // live.
  SaveUnlocked(world().prefs(), KeyFamily::kObjectUnlock, UnlockKey());
  if (ConeSelection_F_Live* popup = ConeSelection_F_Live::instance) popup->Enable_CrossButton();
  ItemSelected_Effect();
  PlayCue(&SoundController::OtherzSounds, 17);  // the pick is heard as well as seen
  if (PouringMode_F_Live* mode = PouringMode_F_Live::instance) mode->CurrentConeSelected(index);
  else
    engine::Log::Once("cone:no-pouring-mode", engine::LogLevel::kError,
                      "'" + object().Path() + "' was chosen with no PouringMode_F_Live live; the cone is not drawn");
}

void Cones_ItemSelection_F_Live::ItemSelected_Effect() {
  if (ConeSelection_F_Live* popup = ConeSelection_F_Live::instance) popup->Highlight(object());
}

RewardUserDelegate Cones_ItemSelection_F_Live::RewardRoutine() {
  // The reward may come when the cone is gone (an advert that pays as it closes): the child
  // has still earned it, so the unlock is saved even then.
  engine::ObjectRef cone(&object());
  engine::PrefsStore* prefs = &world().prefs();
  // The key is copied into the callback, since UnlockKey returns a reference to the name held by
  // the object, which may be gone by then. A live cone takes the full choice; otherwise only the
  // unlock is saved.
  return [cone, prefs, key = UnlockKey()] {
    if (engine::GameObject* o = cone.get())
      if (auto* item = o->GetBehaviour<Cones_ItemSelection_F_Live>())
        return item->RewarVideoAdButtonClicked_ItemSelected();
    SaveUnlocked(*prefs, KeyFamily::kObjectUnlock, key);
  };
}

ENGINE_DEFINE_CLASS(ConeSelection_F_Live, PouringSelectionPopup, c) {
  c.Method("Enable_CrossButton", &ConeSelection_F_Live::Enable_CrossButton);
}

ENGINE_DEFINE_CLASS(Cones_ItemSelection_F_Live, engine::Behaviour, c) {
  using C = Cones_ItemSelection_F_Live;
  c.Field("index", &C::index);
  c.Method("ItemSelected", &C::ItemSelected);
  // OnStart binds the press to this method by the same string, so the two must change together.
  c.Method("RewarVideoAdButtonClicked_ItemSelected", &C::RewarVideoAdButtonClicked_ItemSelected);
  c.Method("ItemSelected_Effect", &C::ItemSelected_Effect);
}

}  // namespace game

/*
 * Keeps single items locked until a rewarded advert has been watched, and swaps banners while a
 * panel is shown. A gate reads its saved state at start, and its watch button hands the advert a
 * routine that comes back to HideRewrdedVideoButton, where the item opens and the subclass saves
 * the unlock. The overlay gate follows the same path but is keyed by its object's name and
 * destroys itself when done. Without an adverts handler a tap is still answered, but nothing
 * unlocks.
 */
#include "selection/reward_gates.h"

#include "ads/ads_handler.h"
#include "frame/sound_controller.h"
#include "platform/engine/analytics.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/screen_widgets.h"
#include "platform/engine/world.h"
#include "frame/locked_tap.h"
#include "frame/saved_keys.h"

namespace game {
namespace {

// Must match the method name registered for RewardedVideoAdCaller_F_Live below, because the button
// calls it by name.
const engine::Name kWatch("WatchRewardedVideo");

// A reward routine that reaches the behaviour of class cls on object, if both are still there:
// a gate gone with its scene has nothing left to unlock.
template <class T>
RewardUserDelegate RoutineOf(engine::GameObject& object, void (T::*step)()) {
  engine::ObjectRef self(&object);
  return [self, step] {
    if (engine::GameObject* o = self.get())
      if (T* gate = o->GetBehaviour<T>()) (gate->*step)();
  };
}

}  // namespace

// Button and collider take opposite states: a locked item shows the button and ignores taps, an
// unlocked one the reverse.
void RewardGate::OnStart() {
  BecomeInstance();
  const bool unlocked = IsUnlocked(world().prefs(), KeyFamily::kGateUnlock, CurrentItemName);
  if (engine::GameObject* button = RewardedVideoButton.get()) button->SetActive(!unlocked);
  SetItemTappable(unlocked);
}

void RewardGate::SetItemTappable(bool tappable) {
  if (engine::GameObject* item = CurrentItem.get())
    if (engine::BoxCollider* c = item->collider()) c->enabled = tappable;
}

// An object named "Gate" with id 3 gets the key "Gate_3". OnStart reads the saved state under this
// name, so a later change does not refresh the lock by itself.
void RewardGate::SetReward_ID() { CurrentItemName = object().name() + "_" + std::to_string(id); }

void RewardGate::RewardedVideoAdButtonClicked() {
  LogWatchTap();
  AnswerLockedTap();
  if (AdsHandler* ads = FindAdsHandler(world())) ads->ShowRewardedAdsBoth(RoutineOf(object(), &RewardGate::RewardedVideoAdComplete));
}

// Passes the gate's own object, so the object carrying this behaviour is what gets switched off.
void RewardGate::RewardedVideoAdComplete() { HideRewrdedVideoButton(&object()); }

// The item opens first and the hook that saves comes last. A null argument skips only the hiding;
// the effects and the save still run.
void RewardGate::HideRewrdedVideoButton(engine::GameObject* rewardeGameObject) {
  SetItemTappable(true);
  if (rewardeGameObject) rewardeGameObject->SetActive(false);
  Particles->Play();
  // A value of 0 means sounds are on. The particles play either way.
  if (ReadKey(world().prefs(), keys::kSoundsOff) == 0) {
    PlayCue(&SoundController::ParticlesSounds, 0);
    PlayCue(&SoundController::TaskSounds, 0);
  }
  // Both subclasses save the unlock here; without that the gate would be locked again at its next
  // start.
  AfterUnlock();
}

void RewardedVideo_F_Live::LogWatchTap() { world().analytics().LogEvent("RewardedVideo Ad is Called "); }

void RewardedVideo_F_Live::AfterUnlock() {
  // This flag has one key for all gates of this class, while the line below records which gate was
  // opened.
  WriteKey(world().prefs(), keys::kPanCakeRewardComplete, 1);
  SaveUnlocked(world().prefs(), KeyFamily::kGateUnlock, CurrentItemName);
}

// The supermarket's watch button asks for the advertisement as the factory's does: a badge
// that only writes a line would leave a child tapping a lock that never opens.
void RewardedVideo::LogWatchTap() { engine::Log::Info("RewardedVideoAdButtonClicked "); }

void RewardedVideo::AfterUnlock() {
  SaveUnlocked(world().prefs(), KeyFamily::kGateUnlock, CurrentItemName);
  engine::Log::Info("CurrentItemName : " + CurrentItemName);
}

void RewardedVideoAdCaller_F_Live::OnCreated() {
  // The object's name is the key: renaming the object loses its unlock, and objects with the same
  // name share one.
  if (IsUnlocked(world().prefs(), KeyFamily::kObjectUnlock, object().name())) {
    object().Destroy();
    return;
  }
  // Reached only while the item is still locked, so an overlay being destroyed never gets a click
  // action.
  if (auto* button = object().Get<engine::ScreenButton>())
    button->on_click.push_back({engine::ObjectRef(&object()), engine::ObjectAction::kCall, kWatch, {}});
}

// The overlay's tap asks for a rewarded advertisement, with its own unlock as the reward.
void RewardedVideoAdCaller_F_Live::WatchRewardedVideo() {
  AnswerLockedTap();
  if (AdsHandler* ads = FindAdsHandler(world()))
    ads->ShowRewardedAdsBoth(RoutineOf(object(), &RewardedVideoAdCaller_F_Live::VideoWatches));
}

void RewardedVideoAdCaller_F_Live::VideoWatches() {
  // With isUnlock off, a granted reward changes nothing: no key is saved and the overlay stays.
  if (!isUnlock) return;
  SaveUnlocked(world().prefs(), KeyFamily::kObjectUnlock, object().name());
  object().Destroy();
}

// OnHidden must undo both calls made here, or the panel would leave the wrong banner on screen.
void BigBannerCallingScript_F_Live::OnShown() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    ads->Hide_SmallBanner2Event();
    ads->ShowMediumBanner(AdPosition::kBottomRight);
  }
}

void BigBannerCallingScript_F_Live::OnHidden() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    ads->Show_SmallBanner2();
    ads->HideMediumBannerEvent();
  }
}

ENGINE_DEFINE_CLASS(RewardGate, engine::Behaviour, c) {
  c.Field("CurrentItem", &RewardGate::CurrentItem);
  c.Field("RewardedVideoButton", &RewardGate::RewardedVideoButton);
  c.Field("Particles", &RewardGate::Particles);
  c.Field("id", &RewardGate::id);
  c.Field("CurrentItemName", &RewardGate::CurrentItemName);
  c.Method("SetReward_ID", &RewardGate::SetReward_ID);
  c.Method("RewardedVideoAdButtonClicked", &RewardGate::RewardedVideoAdButtonClicked);
  c.Method("RewardedVideoAdComplete", &RewardGate::RewardedVideoAdComplete);
  c.Method("HideRewrdedVideoButton", &RewardGate::HideRewrdedVideoButton);
}
// The two gates add no fields of their own; what scene data can set or call is registered on
// RewardGate.
ENGINE_DEFINE_CLASS(RewardedVideo_F_Live, RewardGate, c) {}
ENGINE_DEFINE_CLASS(RewardedVideo, RewardGate, c) {}

ENGINE_DEFINE_CLASS(RewardedVideoAdCaller_F_Live, engine::Behaviour, c) {
  c.Field("isUnlock", &RewardedVideoAdCaller_F_Live::isUnlock);
  c.Method("WatchRewardedVideo", &RewardedVideoAdCaller_F_Live::WatchRewardedVideo);
  c.Method("VideoWatches", &RewardedVideoAdCaller_F_Live::VideoWatches);
}
ENGINE_DEFINE_CLASS(BigBannerCallingScript_F_Live, engine::Behaviour, c) {}

}  // namespace game

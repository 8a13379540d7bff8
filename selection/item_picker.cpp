/*
 * Runs a panel of variants from its saved unlocks to the player's choice and on to whatever
 * follows. At creation the saved keys set each lock; a tap on a locked variant's watch button
 * leads through a rewarded advert to Unlock, which opens the variant and saves that. A choice is
 * stored, shown through the subclass hooks and brings up Next, whose tap asks for an interstitial
 * and ends in LeadOn.
 */
#include "selection/item_picker.h"

#include "ads/show_ad.h"
#include "frame/next_button.h"
#include "frame/list_at.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/locked_tap.h"

namespace game {
namespace {
}  // namespace

std::string ItemPicker::UnlockKey(int k) const { return keys_.unlock.Numbered(k); }

bool ItemPicker::Unlocked(int k) const { return IsUnlocked(world().prefs(), keys_.unlock.family, UnlockKey(k)); }

std::string ItemPicker::ListName(const char* field) const { return class_info().name() + "." + field; }

// `first` is 1 for choosing and 2 for unlocking, since variant 1 has no lock. With three variants,
// k = 4 is refused and logged once for that panel and action.
bool ItemPicker::ValidVariant(int k, int first, const char* what) const {
  if (k >= first && k <= keys_.variants) return true;
  engine::Log::Once("picker:" + object().Path() + ":" + what + ":" + std::to_string(k), engine::LogLevel::kError,
                    "'" + object().Path() + "': " + class_info().name() + " has no variant " + std::to_string(k) +
                        " to " + what + "; skipped");
  return false;
}

void ItemPicker::CheckSelectionIconz_LockedORUnLocked() {
  // The saved keys alone decide, so a badge or collider left wrong in the scene data can
  // neither give a variant away nor keep a paid-for one shut.
  for (int k = 2; k <= keys_.variants; ++k) SetLocked(k, !Unlocked(k));
}

// Badge and collider change together. Variant 3 has its badge at entry 1 and its item at entry 2;
// whichever is missing is skipped and the other still changes.
void ItemPicker::SetLocked(int k, bool locked) {
  if (const engine::ObjectRef* badge = ListAt(RewardIconz_Objs, k - 2, ListName("RewardIconz_Objs")))
    if (engine::GameObject* b = badge->get()) b->SetActive(locked);
  if (const engine::ObjectRef* variant = ListAt(Variants(), k - 1, ListName(VariantsField())))
    if (engine::GameObject* v = variant->get())
      if (engine::BoxCollider* c = v->collider()) c->enabled = !locked;
}

// Only the range is checked here: a locked variant is held back by its disabled collider.
void ItemPicker::IconzButtonClicked(int type) {
  if (!ValidVariant(type, 1, "choose")) return;
  *keys_.choice_value = type;
  // Variant 3 is kept as 3 in the class-wide value but saved as 2, so readers of the key must not
  // subtract 1 again.
  WriteKey(world().prefs(), keys_.choice, type - 1);
  if (engine::GameObject* next = NextButton.get()) next->SetActive(true);
  PlayChoiceEffect(type);
  ParticleSound->Play();
  ShowChoice(type);
}

void ItemPicker::RequestUnlock(int k) {
  if (!ValidVariant(k, 2, "unlock")) return;
  AnswerLockedTap();
  AdsHandler* ads = FindAdsHandler(world());
  if (!ads) return;  // no advertising here: the variant stays locked and the panel usable
  ads->ShowRewardedAdsBoth(UnlockRoutine(k));
}

RewardUserDelegate ItemPicker::UnlockRoutine(int k) {
  // The reward may come after the panel is gone (an advert that pays when it closes): the
  // child has still earned it, so the key is saved even then.
  engine::ObjectRef panel(&object());
  // The class info finds the picker again by its actual class. It and the key are taken now
  // because `this` may be gone when the reward arrives.
  const engine::ClassInfo* cls = &class_info();
  // Held as a plain pointer, so the store must outlive a pending reward.
  engine::PrefsStore* prefs = &world().prefs();
  return [panel, cls, prefs, k, key = UnlockKey(k)] {
    // A live panel does its own saving inside Unlock, so this path returns before the save below.
    if (engine::GameObject* o = panel.get())
      if (auto* picker = static_cast<ItemPicker*>(o->FindBehaviour(*cls))) return picker->Unlock(k);
    SaveUnlocked(*prefs, KeyFamily::kNumberedUnlock, key);
  };
}

void ItemPicker::Unlock(int k) {
  if (!ValidVariant(k, 2, "unlock")) return;
  SetLocked(k, false);
  UnlockEffect(k);
  RewardSound->Play();
  SaveUnlocked(world().prefs(), keys_.unlock.family, UnlockKey(k));
}

void ItemPicker::NextButtonClicked() {
  if (keys_.next_logs_event) InterstitialRequestOnNext(world());
  else RequestInterstitial();
  // Next is hidden before LeadOn, which may switch the whole panel off; a panel shown again then
  // waits for a new choice.
  if (engine::GameObject* next = NextButton.get()) next->SetActive(false);
  LeadOn();
}

// The panel goes away even when `next` is null.
void ItemPicker::HidePanelAndShow(engine::GameObject* next) {
  object().SetActive(false);
  if (next) next->SetActive(true);
}

ENGINE_DEFINE_CLASS(ItemPicker, engine::Behaviour, c) {
  c.List("RewardIconz_Objs", &ItemPicker::RewardIconz_Objs, 2);
  c.Field("ParticleSound", &ItemPicker::ParticleSound);
  c.Field("RewardSound", &ItemPicker::RewardSound);
  c.Field("NextButton", &ItemPicker::NextButton);
  c.Method("CheckSelectionIconz_LockedORUnLocked", &ItemPicker::CheckSelectionIconz_LockedORUnLocked);
  c.Method("IconzButtonClicked", &ItemPicker::IconzButtonClicked);
  c.Action("RewarVideoAdButtonClicked_Icon2", [](ItemPicker& p) { p.RequestUnlock(2); });
  c.Action("RewarVideoAdButtonClicked_Icon3", [](ItemPicker& p) { p.RequestUnlock(3); });
  c.Action("Unlock_Icon2", [](ItemPicker& p) { p.Unlock(2); });
  c.Action("Unlock_Icon3", [](ItemPicker& p) { p.Unlock(3); });
  c.Method("NextButtonClicked", &ItemPicker::NextButtonClicked);
}

}  // namespace game

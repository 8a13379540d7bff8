// The picker model: a panel of tool variants of which the first is free and the others stay
// locked until the player watches a rewarded advert for them; an unlock is saved for good.
// Choosing a variant stores it twice (1-based in a class-wide value of the factory controller,
// 0-based under a saved key) and shows the Next button. Each picker says only what differs:
// its keys, how it shows a choice, and where its Next leads.
#pragma once

#include <string>
#include <vector>

#include "ads/ads_handler.h"
#include "platform/engine/behaviour.h"
#include "frame/saved_keys.h"

namespace game {

// Where one picker keeps what the player chose and unlocked.
struct PickerKeys {
  SavedKey choice;               // saved key of the 0-based choice
  int* choice_value;             // class-wide value of the 1-based choice
  SavedKey unlock;               // the numbered unlock family of the variants
  int variants = 3;              // variant 1 is always free
  bool next_logs_event = true;   // the showcase panels ask for the interstitial without logging it
};

class ItemPicker : public engine::Behaviour {
  ENGINE_CLASS(ItemPicker)
 public:
  std::vector<engine::ObjectRef> RewardIconz_Objs;          // lock badge of variant k at k - 2
  engine::ComponentRef<engine::AudioSource> ParticleSound;  // played on a choice
  engine::ComponentRef<engine::AudioSource> RewardSound;    // played on an unlock
  engine::ObjectRef NextButton;                             // hidden until a choice is made

  void OnCreated() override { CheckSelectionIconz_LockedORUnLocked(); }

  void CheckSelectionIconz_LockedORUnLocked();  // variants 2 and up take their saved lock state
  void IconzButtonClicked(int type);            // the player chose variant `type` (1-based)
  void RequestUnlock(int k);                    // a badge's watch button: an advert, then Unlock(k)
  void Unlock(int k);                           // the reward: variant k is free from now on
  void NextButtonClicked();                     // the interstitial request, then on to what follows

  const PickerKeys& keys() const { return keys_; }
  std::string UnlockKey(int k) const;           // the saved key of variant k's unlock
  bool Unlocked(int k) const;

 protected:
  explicit ItemPicker(const PickerKeys& keys) : keys_(keys) {}
  virtual const std::vector<engine::ObjectRef>& Variants() const = 0;  // variant k at k - 1
  virtual const char* VariantsField() const { return "MainItems"; }
  virtual void PlayChoiceEffect(int type) = 0;
  virtual void ShowChoice(int type) = 0;    // the panel's own showing of a choice
  virtual void UnlockEffect(int /*k*/) {}   // extra sparkle over an opened badge
  virtual void LeadOn() = 0;                // after the interstitial request and hiding Next
  void HidePanelAndShow(engine::GameObject* next);  // the usual way on
  std::string ListName(const char* field) const;   // "<class>.<field>", for messages

 private:
  bool ValidVariant(int k, int first, const char* what) const;
  void SetLocked(int k, bool locked);
  RewardUserDelegate UnlockRoutine(int k);

  const PickerKeys& keys_;
};

}  // namespace game

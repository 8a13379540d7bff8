// The cone popup of the pouring mode, and its cones. A cone is free once the saved key named
// as its object reads 1; a locked cone asks for a rewarded advert, whose reward unlocks it for
// good and chooses it at once. A cone that is free from the start has its press action call
// RewarVideoAdButtonClicked_ItemSelected in the scene data.
#pragma once

#include <string>

#include "ads/ads_handler.h"
#include "factory/pouring_selection_popup.h"

namespace game {

class ConeSelection_F_Live : public PouringSelectionPopup {
  ENGINE_CLASS(ConeSelection_F_Live)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<ConeSelection_F_Live> instance;

  void OnCreated() override { instance = this; }
  void Enable_CrossButton();  // shows the cross button, once a cone is chosen

 protected:
  bool CrossButtonWhenShown() const override { return false; }
};

// One cone button: its press button (press action ItemSelected), its tint, child 0 the badge.
class Cones_ItemSelection_F_Live : public engine::Behaviour {
  ENGINE_CLASS(Cones_ItemSelection_F_Live)
 public:
  int index = 1;  // 1-based cone number

  void OnStart() override;
  void ItemSelected();                            // a choice when unlocked, otherwise an advert
  void RewarVideoAdButtonClicked_ItemSelected();  // unlocked and chosen
  void ItemSelected_Effect();                     // every cone dimmed but this one

  const std::string& UnlockKey() const { return object().name(); }
  bool Unlocked() const;

 private:
  RewardUserDelegate RewardRoutine();
};

}  // namespace game

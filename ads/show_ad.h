// The small presenter every Next button asks for an interstitial.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class showAD : public engine::Behaviour {
  ENGINE_CLASS(showAD)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<showAD> Instance;  // the most recently created presenter
  engine::ObjectRef reward;                  // shown when a rewarded ad pays out

  void OnCreated() override { Instance = this; }
  void OnStart() override { loadInter(); }

  void showInt();     // shows an interstitial, and loads the next one half a second later
  void loadInter();
  void showBanner();
  void bigBanner();
  void showReward();
  void rewardDone();
};

// What every Next button does first: ask the presenter, if there is one, for an interstitial.
void RequestInterstitial();

}  // namespace game

// Single items gated by a watch-a-video button: the factory gate, its supermarket twin, the
// overlay gate that removes itself once its item is free, and the panel that swaps banners.
#pragma once

#include <string>

#include "platform/engine/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"

namespace game {

// What the two watch-button gates share. 2 under CurrentItemName means unlocked.
class RewardGate : public engine::Behaviour {
  ENGINE_CLASS(RewardGate)
 public:
  engine::ObjectRef CurrentItem;          // the gated item; its collider off = locked
  engine::ObjectRef RewardedVideoButton;  // shown while the item is locked
  engine::ComponentRef<engine::ParticleSystem> Particles;  // played on unlock
  int id = 0;
  std::string CurrentItemName;            // the saved key of this gate

  void OnStart() override;
  void SetReward_ID();                    // CurrentItemName = object name + "_" + id
  void RewardedVideoAdButtonClicked();
  void RewardedVideoAdComplete();
  void HideRewrdedVideoButton(engine::GameObject* rewardeGameObject);

 protected:
  virtual void BecomeInstance() = 0;
  virtual void LogWatchTap() = 0;   // what the watch button's tap reports
  virtual void AfterUnlock() = 0;   // the side's own last step of an unlock

 private:
  void SetItemTappable(bool tappable);
};

class RewardedVideo_F_Live : public RewardGate {
  ENGINE_CLASS(RewardedVideo_F_Live)
 public:
  static inline RewardedVideo_F_Live* instance = nullptr;  // the last gate of this class that started

 protected:
  void BecomeInstance() override { instance = this; }
  void LogWatchTap() override;
  void AfterUnlock() override;
};

class RewardedVideo : public RewardGate {
  ENGINE_CLASS(RewardedVideo)
 public:
  static inline RewardedVideo* instance = nullptr;

 protected:
  void BecomeInstance() override { instance = this; }
  void LogWatchTap() override;
  void AfterUnlock() override;
};

// An overlay over a locked item, on a screen button; 1 under its own object's name means the
// item is free, and then the overlay is gone.
class RewardedVideoAdCaller_F_Live : public engine::Behaviour {
  ENGINE_CLASS(RewardedVideoAdCaller_F_Live)
 public:
  bool isUnlock = false;                // whether a granted reward unlocks
  static inline bool isRewardAd = false;  // not used

  void OnCreated() override;
  void WatchRewardedVideo();
  void VideoWatches();
};

// While its panel is shown, the medium banner takes the second small banner's place.
class BigBannerCallingScript_F_Live : public engine::Behaviour {
  ENGINE_CLASS(BigBannerCallingScript_F_Live)
 public:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace game

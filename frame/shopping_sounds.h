// The supermarket's own cue list and the music behaviours.
#pragma once

#include "frame/sound_controller.h"

namespace game {

class ShoppingSoundManager : public engine::Behaviour {
  ENGINE_CLASS(ShoppingSoundManager)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<ShoppingSoundManager> instance;
  CueBank ShoppingSounds;  // supermarket voice lines and effects
  // The weighing mode's own sound list, whose entry 0 is the tag sound; set by that mode.
  const CueBank* weighing_sounds = nullptr;

  void OnCreated() override { instance = this; }

  void PlaySound_RottenItems() { Play(11); }
  void PlaySound_PickItems() { Play(15); }
  void MoveSound() { Play(16); }
  void WEGotEverythingSound() { Play(13); }
  void PlaceItCareffullySound() { Play(10); }
  void GreatShoppingSound() { Play(2); }
  void WrongSelection_sound() { Play(5); }
  void ToolSound_sound() { Play(5); }
  void Perfect_sound() { Play(22); }
  void TagSound();
  void PlayGotEverythingSound();  // WEGotEverythingSound 1.5 seconds later

 private:
  void Play(int index) { PlayCue(ShoppingSounds, index, "ShoppingSounds"); }
  engine::Routine GotEverythingLater();
};

// Music lives for the whole run, once per side: a copy in a scene that loads again (the factory
// reloads after every ice cream) goes before it is heard, instead of stacking one more tune.
template <class Self>
class SurvivingMusic : public engine::Behaviour {
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<Self> instance;

  void OnCreated() override {
    if (instance && instance != this && instance->object().live()) {
      object().SetActive(false);  // before its audio would start
      object().Destroy();
      return;
    }
    instance = static_cast<Self*>(this);
  }
  void OnStart() override { object().KeepAcrossLoads(); }
  void toggleSoundBtn() {}  // there is no music switch
};

class BgSoundController : public SurvivingMusic<BgSoundController> {
  ENGINE_CLASS(BgSoundController)
};

class BgSoundController_F_Live : public SurvivingMusic<BgSoundController_F_Live> {
  ENGINE_CLASS(BgSoundController_F_Live)
};

// Its handlers do nothing.
class ShoppingSoundVoiceTextManager : public engine::Behaviour {
  ENGINE_CLASS(ShoppingSoundVoiceTextManager)
};

}  // namespace game

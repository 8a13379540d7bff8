// Blinking eyes: an eyelid sprite over open eyes, shown and hidden by turns.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class BlinkBase : public engine::Behaviour {
  ENGINE_CLASS(BlinkBase)
 public:
  float EyesOn_TimeDelay = 0;   // seconds with the eyes open
  float EyesOff_TimeDelay = 0;  // seconds with the eyes closed
  void OnCreated() override { StartRoutine(Blink()); }

 protected:
  engine::Routine Blink();
};

class BlinkEffectSprite_F_Live : public BlinkBase {
  ENGINE_CLASS(BlinkEffectSprite_F_Live)
};

// This one also blinks again every time its object is shown.
class BlinkEffectSprite : public BlinkBase {
  ENGINE_CLASS(BlinkEffectSprite)
 public:
  void OnShown() override {
    if (shown_before_) StartRoutine(Blink());
    shown_before_ = true;
  }

 private:
  bool shown_before_ = false;
};

class BlinkEffectSprite_IceCreamPackingMode : public BlinkBase {
  ENGINE_CLASS(BlinkEffectSprite_IceCreamPackingMode)
};

// Two pictures by turns, like a bee beating its wings.
class BeeAnimationScript : public engine::Behaviour {
  ENGINE_CLASS(BeeAnimationScript)
 public:
  engine::SpriteRef Image1, Image2;
  float Image1_TimeDelay = 0, Image2_TimeDelay = 0;
  void OnCreated() override { StartRoutine(Flap()); }

 private:
  engine::Routine Flap();
};

}  // namespace game

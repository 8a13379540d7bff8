/*
 * Runs two endless routines that alternate a sprite between two states with a wait after each:
 * Blink switches the alpha, Flap the picture. Both start in OnCreated; BlinkEffectSprite starts
 * Blink again when shown, except the first time, when the routine from OnCreated serves.
 */
#include "frame/effects/blink.h"

namespace game {

engine::Routine BlinkBase::Blink() {
  for (;;) {
    // Any tint is replaced by white: the eyelid is either fully there or not at all.
    if (auto* s = object().sprite()) s->color = {1, 1, 1, 0};
    // The eyelid has just been made transparent, so this wait is the time with the eyes open.
    co_await engine::WaitSeconds(EyesOn_TimeDelay);
    if (auto* s = object().sprite()) s->color = {1, 1, 1, 1};
    co_await engine::WaitSeconds(EyesOff_TimeDelay);
  }
}

engine::Routine BeeAnimationScript::Flap() {
  for (;;) {
    if (auto* s = object().sprite()) s->sprite = Image1.id;
    co_await engine::WaitSeconds(Image1_TimeDelay);
    // The sprite is fetched anew after the wait; without one the routine keeps its rhythm and
    // changes nothing.
    if (auto* s = object().sprite()) s->sprite = Image2.id;
    co_await engine::WaitSeconds(Image2_TimeDelay);
  }
}

ENGINE_DEFINE_CLASS(BlinkBase, engine::Behaviour, c) {
  c.Field("EyesOn_TimeDelay", &BlinkBase::EyesOn_TimeDelay);
  c.Field("EyesOff_TimeDelay", &BlinkBase::EyesOff_TimeDelay);
}
ENGINE_DEFINE_CLASS(BlinkEffectSprite_F_Live, BlinkBase, c) {}
ENGINE_DEFINE_CLASS(BlinkEffectSprite, BlinkBase, c) {}
ENGINE_DEFINE_CLASS(BlinkEffectSprite_IceCreamPackingMode, BlinkBase, c) {}
ENGINE_DEFINE_CLASS(BeeAnimationScript, engine::Behaviour, c) {
  c.Field("Image1", &BeeAnimationScript::Image1);
  c.Field("Image2", &BeeAnimationScript::Image2);
  c.Field("Image1_TimeDelay", &BeeAnimationScript::Image1_TimeDelay);
  c.Field("Image2_TimeDelay", &BeeAnimationScript::Image2_TimeDelay);
}

}  // namespace game

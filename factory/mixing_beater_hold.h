// The beater's touch in the mixing mode: holding it stirs, letting go pauses. A press button
// reports only the press, so the beater's body carries this to report both ends of the hold.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class BeaterHoldButton : public engine::Behaviour {
  ENGINE_CLASS(BeaterHoldButton)
 public:
  void OnPress(const engine::PointerEvent&) override;    // MixingMode_F_Live.BeaterButtonClicked
  void OnRelease(const engine::PointerEvent&) override;  // MixingMode_F_Live.BeaterButton_NotClicked
};

}  // namespace game

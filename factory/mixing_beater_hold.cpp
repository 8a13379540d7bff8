/*
 * Both ends of a touch go straight to the current MixingMode_F_Live, or nowhere when there is
 * none; the stirring state is kept there.
 */
#include "factory/mixing_beater_hold.h"

#include "factory/mixing_mode_f_live.h"

namespace game {

void BeaterHoldButton::OnPress(const engine::PointerEvent&) {
  if (MixingMode_F_Live* mode = MixingMode_F_Live::instance) mode->BeaterButtonClicked();
}

void BeaterHoldButton::OnRelease(const engine::PointerEvent&) {
  if (MixingMode_F_Live* mode = MixingMode_F_Live::instance) mode->BeaterButton_NotClicked(0);
}

ENGINE_DEFINE_CLASS(BeaterHoldButton, engine::Behaviour, c) {}

}  // namespace game

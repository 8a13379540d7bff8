#include "supermarket/caption_popup.h"

namespace game {

ENGINE_DEFINE_CLASS(CaptionPopup, engine::Behaviour, c) {
  c.Field("Seconds", &CaptionPopup::Seconds);
  c.Method("Hide", &CaptionPopup::Hide);
}

}  // namespace game

// A caption with its voice line: shown by a mode, it speaks (its audio plays when shown) and
// hides itself after a few seconds, so captions never pile up over the play area.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class CaptionPopup : public engine::Behaviour {
  ENGINE_CLASS(CaptionPopup)
 public:
  float Seconds = 2.5f;
  void OnShown() override { Invoke("Hide", Seconds); }
  void Hide() { object().SetActive(false); }
};

}  // namespace game

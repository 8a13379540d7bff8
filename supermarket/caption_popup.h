// A caption with its voice line: shown by a mode, it speaks (its audio plays when shown) and
// hides itself after a few seconds, so captions never pile up over the play area. Captions that
// share a parent take turns: a new one sends the one still up away, so two never overlap.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class CaptionPopup : public engine::Behaviour {
  ENGINE_CLASS(CaptionPopup)
 public:
  float Seconds = 2.5f;
  void OnShown() override;
  void Hide() { object().SetActive(false); }
};

}  // namespace game

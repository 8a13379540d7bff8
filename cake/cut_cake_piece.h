// One half of the cut cake, drawn in the chosen shape and flavour each time it is shown. The cream
// picker lays the two halves where the knife left them, and their tweens slide them back together
// before the whole cake is shown over them, so the cut cake does not jump back whole.
//
//   {"class": "CutCakePiece", "Round_Sprites": [...], "Heart_Sprites": [...], "Star_Sprites": [...]}
//
// Each list holds this half by flavour; a saved shape the lists lack counts as the round cake.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class CutCakePiece : public engine::Behaviour {
  ENGINE_CLASS(CutCakePiece)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  Sprites Round_Sprites, Heart_Sprites, Star_Sprites;  // this half, by flavour

  void OnShown() override;
};

}  // namespace game

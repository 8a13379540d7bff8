// A fruit that the knife cuts in the fruit popup: its pieces, each with the scene tweens
// "Rotate_Piece", "Move_Piece" and "PlayAnim", and its sparkles. It has no steps of its own;
// the popup plays the cuts on it (see fruit_cuts.h).
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class FruitCuttingScript : public engine::Behaviour {
  ENGINE_CLASS(FruitCuttingScript)
 public:
  std::vector<engine::ObjectRef> FruitPieces;
  std::vector<engine::ComponentRef<engine::ParticleSystem>> Particles;
};

}  // namespace game

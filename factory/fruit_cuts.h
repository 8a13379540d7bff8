// The cuts of the six fruits: each knife animation names, at each stroke, an event that makes
// some pieces of the fruit turn and fly apart, others only play, and one sparkle go off.
#pragma once

#include <span>

#include "factory/fruit_cutting_script.h"

namespace game {

struct FruitCut {
  const char* event;       // the knife animation's event name
  int full[2];             // pieces that turn, fly and play; -1 unused
  bool play_with_full;     // whether the full set includes "PlayAnim"
  int play_only;           // a piece that only plays "PlayAnim", after the full set; -1 none
  int particle;            // the fruit's sparkle; -1 none
};

std::span<const FruitCut> FruitCuts();  // every cut event, in the relay's order

// Restarts the cut's piece tweens on `fruit`, piece by piece in the listed order, then its sparkle.
void PlayFruitCut(const FruitCuttingScript& fruit, const FruitCut& cut);

}  // namespace game

// The supermarket's small effects: its own cue list, the shake that answers a drop (a basket,
// a bin, a trolley), the random cheer, and the customer's little animations.
#pragma once

#include <string_view>

#include "platform/engine/game_object.h"

namespace game {

// Plays `ShoppingSoundManager`.`ShoppingSounds`[index]; skipped (logged once) without one.
void PlayShoppingSound(int index);

// Shakes `target` about z by `amplitude` degrees over `time` seconds after `delay`, linearly,
// and buzzes the device once.
void ShakeAndBuzz(engine::GameObject* target, float amplitude, float time, float delay);

// The random cheer of the shelves, the scale and the till: draws 1..8 and plays its cues.
// Returns the draw, for the modes that also let the customer react to draws 1 to 5.
int PlayCheer(engine::World& world);
// The packing table's own cheer.
void PlayPackingCheer(engine::World& world);

// Switches the customer's animator on and plays `state`; `restart` false leaves a state that
// already plays alone.
void PlayCustomer(engine::GameObject* body, std::string_view state, bool restart = true);

}  // namespace game

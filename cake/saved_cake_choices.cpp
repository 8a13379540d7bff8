/*
 * Reads the three cake choices from the saved preferences, each under its own key and with the
 * number of entries that bounds it.
 */
#include "cake/saved_cake_choices.h"

#include "frame/saved_keys.h"

namespace game {

int SavedCakeShape(engine::World& world) { return ReadChoice(world.prefs(), keys::kShapeChoice, kCakeShapes); }

int SavedCakeTray(engine::World& world, size_t trays) { return ReadChoice(world.prefs(), keys::kTrayChoice, trays); }

int SavedCakeCream(engine::World& world) { return ReadChoice(world.prefs(), keys::kCakeCreamChoice, kCakeCreams); }

}  // namespace game

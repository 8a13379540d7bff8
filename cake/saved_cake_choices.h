// The cake's saved choices as the cake modes read them: the shape, the tray and the cream, each
// 0-based under its saved key. A value that the reading list does not hold (a damaged or older
// save) counts as the first choice, so every step still draws a cake and reaches its Next.
#pragma once

#include <cstddef>

#include "platform/engine/world.h"

namespace game {

// Cake shapes as saved under keys::kShapeChoice.
enum CakeShape { kRoundCake = 0, kHeartCake = 1, kStarCake = 2 };
constexpr int kCakeShapes = 3;
constexpr int kCakeCreams = 4;  // the cake cream picker's variants

int SavedCakeShape(engine::World& world);                    // 0 round, 1 heart, 2 star
int SavedCakeTray(engine::World& world, size_t trays);       // one of `trays` tray images
int SavedCakeCream(engine::World& world);                    // 0 to 3

}  // namespace game

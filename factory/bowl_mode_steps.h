// Steps that the modes after mixing take on the mixed bowl and on images chosen by number:
// pouring, freezing and shape each dress the bowl, order its layers and swap sprites by the
// fruit, shape or cone chosen earlier. A choice that a list does not hold is logged once with
// the list's name and index, and that step is skipped.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "frame/sound_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sprite_ref.h"

namespace game {

// Puts `sprites`[index] on `object`.
void ShowSpriteAt(engine::GameObject* object, const std::vector<engine::SpriteRef>& sprites, int index,
                  std::string_view list_name);
// Tints `object` with `colors`[index].
void TintAt(engine::GameObject* object, const std::vector<engine::Color>& colors, int index,
            std::string_view list_name);
// Gives `layers`[i] the draw order `orders`[i], for as many orders as are given.
void SetLayerOrders(const std::vector<engine::ObjectRef>& layers, std::string_view list_name,
                    std::initializer_list<int> orders);
// The bowl's back and front take the factory's bowl images of the saved bowl choice.
void DressChosenBowl(engine::World& world, engine::GameObject* back, engine::GameObject* front);
void PlayParticlesOn(engine::GameObject* object);  // its particle system, logged once when it has none

}  // namespace game

// Showing an image on a showcase object, whether it is drawn in the world or on the screen.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/sprite_ref.h"

namespace game {

// Puts `sprite` on the object's sprite renderer, or on its screen image when it has no renderer.
void SetSprite(engine::GameObject* object, engine::SpriteRef sprite);
// Tints the object opaque white, so its image shows in its own colours.
void TintOpaqueWhite(engine::GameObject* object);

}  // namespace game

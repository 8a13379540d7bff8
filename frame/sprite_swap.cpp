/*
 * Changes the sprite or the tint of an object through its sprite renderer or screen image,
 * ignoring a null object.
 */
#include "frame/sprite_swap.h"

#include "platform/engine/log.h"

namespace game {

void SetSprite(engine::GameObject* object, engine::SpriteRef sprite) {
  if (!object) return;
  // The renderer wins: on an object with both, the screen image keeps its old sprite.
  if (engine::SpriteRenderer* r = object->sprite()) r->sprite = sprite.id;
  else if (auto* image = object->Get<engine::ScreenImage>()) image->sprite = sprite.id;
  else
    engine::Log::Once("no-image:" + object->Path(), engine::LogLevel::kError,
                      "'" + object->Path() + "' has neither a sprite nor a screen image to show a choice on");
}

void TintOpaqueWhite(engine::GameObject* object) {
  if (!object) return;
  if (engine::SpriteRenderer* r = object->sprite()) r->color = engine::Color{};
  // No else here, so an object with both parts has both tinted.
  if (auto* image = object->Get<engine::ScreenImage>()) image->color = engine::Color{};
}

}  // namespace game

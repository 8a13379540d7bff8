/*
 * Each update ties the sprite's visibility to the droplets, copies the tint and ripples the scale
 * by the time poured so far, which restarts at zero with each pour.
 */
#include "frame/effects/pour_stream.h"

#include <cmath>

#include "platform/engine/world.h"

namespace game {

void PourStream::OnUpdate(float dt) {
  engine::SpriteRenderer* sprite = object().sprite();
  if (!sprite) return;
  const bool pouring = Source && Source->IsPlaying();
  sprite->enabled = pouring;
  flowing_for_ = pouring ? flowing_for_ + dt : 0;
  if (!pouring) return;
  if (const engine::GameObject* like = TintLike.get())
    if (const engine::SpriteRenderer* fill = like->sprite()) sprite->color = fill->color;
  // Two slow ripples that never line up, so the stream never looks frozen.
  const float t = flowing_for_;
  // Width stays within 0.92 to 1.08 and length within 0.95 to 1.05, overwriting whatever x and y
  // scale the object had.
  object().SetLocalScale({1 + 0.08f * std::sin(t * 9.0f), 1 + 0.05f * std::sin(t * 13.0f + 1.0f), 1});
}

ENGINE_DEFINE_CLASS(PourStream, engine::Behaviour, c) {
  c.Field("Source", &PourStream::Source);
  c.Field("TintLike", &PourStream::TintLike);
}

}  // namespace game

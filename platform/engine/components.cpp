// The small components' own logic: bounds, playing, fills and camera conversions.
#include <algorithm>
#include <cmath>

#include "platform/engine/audio.h"
#include "platform/engine/binding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// World bounds of a centred box of `size` in the object's local space.
Rect BoundsOf(const GameObject& o, Vec2 size, Vec2 offset) {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec3 corners[4] = {{offset.x - hx, offset.y - hy, 0}, {offset.x + hx, offset.y - hy, 0},
                           {offset.x + hx, offset.y + hy, 0}, {offset.x - hx, offset.y + hy, 0}};
  Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vec3& c : corners) {
    const Vec3 w = o.TransformPoint(c);
    r.min.x = std::min(r.min.x, w.x);
    r.min.y = std::min(r.min.y, w.y);
    r.max.x = std::max(r.max.x, w.x);
    r.max.y = std::max(r.max.y, w.y);
  }
  return r;
}

}  // namespace

Vec2 SpriteRenderer::DrawnSize() const {
  if (size) return *size;
  if (sprite.empty()) return {0, 0};
  return owner->world().catalog().SpriteSize(sprite);
}

Rect SpriteRenderer::WorldBounds() const { return BoundsOf(*owner, DrawnSize(), {}); }

Rect BoxCollider::WorldBounds() const {
  Vec2 s = size ? *size : (owner->sprite() ? owner->sprite()->DrawnSize() : Vec2{1, 1});
  return BoundsOf(*owner, s, offset);
}

Rect ScreenButton::WorldBounds() const { return BoundsOf(*owner, size, {}); }

void ScreenButton::Click() {
  // Copies: a listener may change the button's own lists.
  const auto bindings = on_click;
  for (const Binding& b : bindings) {
    Binding fired = b;
    if (!fired.target) fired.target = ObjectRef(owner);
    fired.Fire();
  }
  const auto fns = listeners;
  for (const auto& fn : fns) fn();
}

void ScreenImage::SetFill(float f) {
  // A hair below full is full: sixty steps of a sixtieth must fill a bar exactly. Empty is
  // reached exactly, so a small fill above it stays what it is.
  constexpr float kSnap = 1e-5f;
  if (std::isnan(f)) f = 0;
  fill_ = f >= 1.0f - kSnap ? 1.0f : f < 0.0f ? 0.0f : f;
}

Rect ScreenImage::WorldBounds() const { return BoundsOf(*owner, size, {}); }

void AudioSource::Play() {
  World& w = owner->world();
  if (voice) w.audio().Stop(voice);  // a playing source starts again from the beginning
  voice = clip.empty() ? 0 : w.audio().Play(clip, loop, volume, w.time());
  w.RecordSoundPlay({clip, owner->id(), w.time()});
}

void AudioSource::Stop() {
  if (voice) owner->world().audio().Stop(voice);
  voice = 0;
}

bool AudioSource::IsPlaying() const {
  World& w = owner->world();
  return voice != 0 && w.audio().IsPlaying(voice, w.time());
}

void ParticleSystem::Play() {
  World& w = owner->world();
  started_at = w.time();
  w.RecordParticlePlay({owner->id(), w.time()});
}

void ParticleSystem::Stop() { started_at = -1; }

bool ParticleSystem::IsPlaying() const {
  if (started_at < 0) return false;
  return loop || owner->world().time() - started_at < duration;
}

float ParticleSystem::Age() const {
  return started_at < 0 ? 0.0f : static_cast<float>(owner->world().time() - started_at);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, Vec2 viewport) const {
  const Vec3 at = owner ? owner->position() : Vec3{};
  const Vec2 view = ViewSize();
  const float x = viewport.x > 0 ? pixel.x / viewport.x : 0.5f;
  const float y = viewport.y > 0 ? pixel.y / viewport.y : 0.5f;
  return {at.x + (x - 0.5f) * view.x, at.y + (0.5f - y) * view.y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 viewport) const {
  const Vec3 at = owner ? owner->position() : Vec3{};
  const Vec2 view = ViewSize();
  return {((world.x - at.x) / view.x + 0.5f) * viewport.x, (0.5f - (world.y - at.y) / view.y) * viewport.y};
}

}  // namespace engine

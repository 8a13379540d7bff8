/*
 * Starts rotate and scale tweens that end by calling a named method on the owner, which need not
 * be the object that moves. Both routines check the object first, then leave timing, easing and
 * the callback to Finish.
 */
#include "frame/mode_tweens.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// When this returns false the caller starts no tween, so `next` is never called and whatever it
// would have begun does not follow. The log key is the owner's path, so one owner reports once.
bool Present(const engine::GameObject& owner, const engine::GameObject* object) {
  if (object) return true;
  engine::Log::Once("mode-tween:" + owner.Path(), engine::LogLevel::kError,
                    "'" + owner.Path() + "' started a tween with no object to move; it is skipped");
  return false;
}

void Finish(engine::TweenHandle tween, float time, float delay, engine::Ease ease, engine::GameObject& owner,
            std::string_view next) {
  tween.Time(time).Delay(delay).SetEase(ease);
  if (!next.empty()) tween.OnComplete(&owner, next);
}

}  // namespace

void RotateZThenCall(engine::GameObject& owner, engine::GameObject* object, float degrees, float time, float delay,
                     engine::Ease ease, std::string_view next) {
  if (!Present(owner, object)) return;
  Finish(object->world().tweens().RotateZ(*object, degrees), time, delay, ease, owner, next);
}

void ScaleThenCall(engine::GameObject& owner, engine::GameObject* object, float x, float y, float time, float delay,
                   engine::Ease ease, std::string_view next) {
  if (!Present(owner, object)) return;
  const engine::Vec3 to{x, y, object->local_scale().z};
  Finish(object->world().tweens().Scale(*object, to), time, delay, ease, owner, next);
}

}  // namespace game

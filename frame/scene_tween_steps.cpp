/*
 * Restarts or pauses one tween of a scene object by id, after a shared lookup has confirmed that
 * the object has it.
 */
#include "frame/scene_tween_steps.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace game {
namespace {

// A null object gives null without a message, while an object lacking the tween is logged once per
// path and id. Callers need only test the result for null.
engine::SceneTweens* TweensWith(engine::GameObject* object, std::string_view id) {
  if (!object) return nullptr;
  engine::SceneTweens* tweens = object->scene_tweens();
  if (tweens && tweens->Has(engine::Name(id))) return tweens;
  const std::string path = object->Path();
  engine::Log::Once("scene-tween:" + path + ":" + std::string(id), engine::LogLevel::kError,
                    "'" + path + "' has no tween '" + std::string(id) + "'; the step is skipped");
  return nullptr;
}

}  // namespace

void RestartSceneTween(engine::GameObject* object, std::string_view id) {
  if (engine::SceneTweens* tweens = TweensWith(object, id)) tweens->Restart(engine::Name(id));
}

void PauseSceneTween(engine::GameObject* object, std::string_view id) {
  if (engine::SceneTweens* tweens = TweensWith(object, id)) tweens->Pause(engine::Name(id));
}

}  // namespace game

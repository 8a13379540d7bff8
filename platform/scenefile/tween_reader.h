// Scene tweens: [{"id": "pop", "kind": "scale", "to": 1.2, "time": 0.3, "on_complete": "Popped"}]
// become the object's SceneTweens, restarted and paused by id.
#pragma once

#include "platform/scenefile/scene_context.h"

namespace scenefile {

void ReadTweens(const Value& list, GameObject& object, const Where& at, SceneContext& ctx);

}  // namespace scenefile

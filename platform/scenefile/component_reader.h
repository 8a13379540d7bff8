// An object's own values and components in scene data: transform, active flag, tag, sprite,
// collider, audio, particles, buttons, screen images, texts and camera.
#pragma once

#include "platform/scenefile/scene_context.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {

// `node` holds the object's own keys.
void ReadTransform(const Fields& node, GameObject& object, const Where& at, SceneContext& ctx);
void ReadComponents(const Fields& node, GameObject& object, const Where& at, SceneContext& ctx);

}  // namespace scenefile

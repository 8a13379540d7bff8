// An object's animator and its own clips:
//   "clips": {"wave": {clip}},
//   "animator": {"default": "idle", "states": [{"name": "idle", "clip": "wave", "next": "rest"}, ...]}
// A state's "clip" is an id of the object's own clips, then of the file's, or a clip written inline.
#pragma once

#include "platform/scenefile/clip_reader.h"
#include "platform/scenefile/scene_context.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {

// `node` holds the object's own keys.
void ReadAnimation(const Fields& node, GameObject& object, ClipSet& file_clips, const Where& at, SceneContext& ctx);

}  // namespace scenefile

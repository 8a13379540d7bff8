// Animation clips in scene data:
//   {"length": 1, "loop": true,
//    "tracks": [{"target": "Arm", "property": "rotation", "keys": [[0, 0], [0.5, 20], [1, 0]]}],
//    "events": [{"time": 1, "method": "Waved"}]}
// A clip's own shape is checked once where it is written; what it reaches (track targets,
// event methods) is checked on every object it animates.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation.h"
#include "platform/scenefile/scene_context.h"

namespace scenefile {

// A clip as read, with where in the file each of its tracks and events was written: events
// are sorted by time and a broken entry is left out, so the clip's own order will not do.
struct SceneClip {
  std::shared_ptr<engine::AnimationClip> clip;  // null when the value was not a clip at all
  std::vector<size_t> track_at;
  std::vector<size_t> event_at;
};
using ClipSet = std::map<std::string, SceneClip, std::less<>>;

// Reads one clip, reporting what is wrong with it. A broken clip is still handed back: the
// scene is refused anyway, and the objects it animates get checked all the same.
SceneClip ReadClip(const Value& v, std::string name, const Where& at, SceneContext& ctx);
// Reads {"id": clip, ...}.
ClipSet ReadClips(const Value& v, const Where& at, SceneContext& ctx);
// Checks the clip against the object it animates.
void CheckClipOn(SceneClip& clip, GameObject& animated, const Where& at, SceneContext& ctx);

}  // namespace scenefile

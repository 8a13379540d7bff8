// Behaviours in scene data: [{"class": "Splash", "SceneName": "MainMenu"}]. They are made while
// the tree is staged, so that calls by name can be checked against them; their fields are read
// afterwards, once every object a field may point at exists.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/scenefile/scene_context.h"

namespace scenefile {

struct StagedBehaviour {
  engine::Behaviour* behaviour = nullptr;
  size_t index = 0;  // its place in the object's "behaviours" list
};

// Makes the behaviours listed in `list` on `object`.
std::vector<StagedBehaviour> MakeBehaviours(const Value& list, GameObject& object, const Where& at, SceneContext& ctx);

// Reads the fields of each made behaviour from its entry of `list`.
void ReadBehaviourFields(const Value& list, const std::vector<StagedBehaviour>& made, const Where& at,
                         SceneContext& ctx);

}  // namespace scenefile

// Paths of scripted play that tell same-named siblings apart: the k-th of several children
// named "Milk" is "Milk[k]" (from 1); a bare name is the first. Scene files keep plain paths.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/world.h"

namespace app {

// The object's own path: names from the scene root, each with [k] where siblings share it.
std::string UniquePath(const engine::GameObject& o);
// The object at such a path, or nullptr; plain paths resolve as the scene's own do.
engine::GameObject* FindUnique(engine::World& world, std::string_view path);

}  // namespace app

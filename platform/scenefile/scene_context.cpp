#include "platform/scenefile/scene_context.h"

namespace scenefile {

GameObject* SceneContext::ResolveObject(std::string_view path) {
  if (auto it = staged_.find(path); it != staged_.end()) return it->second;
  // A kept object is a root of the world: a sound holder from the splash, say.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* root : world_.roots()) {
    if (!root->kept_across_loads() || root->destroying() || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneContext::Index(GameObject& object, std::string_view path) { staged_.emplace(std::string(path), &object); }

void SceneContext::RunDeferred() {
  for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
  deferred_.clear();
}

}  // namespace scenefile

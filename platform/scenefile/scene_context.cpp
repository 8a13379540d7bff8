/*
 * Finds scene objects by path and holds back checks that need the whole scene. Index enters a path
 * with no object yet, Place fills it in and ResolveObject then returns it; a path looked up before
 * its Place falls through to the kept roots.
 */
#include "platform/scenefile/scene_context.h"

#include "platform/engine/class_info.h"

namespace scenefile {

GameObject* SceneContext::ResolveObject(std::string_view path) {
  if (auto it = staged_.find(path); it != staged_.end() && it->second) return it->second;
  // A kept object is a root of the world: a sound holder from the splash, say.
  const size_t slash = path.find('/');
  // For "Sound/Click" the head is "Sound" and "Click" is sought below that root; with no slash the
  // head is the whole path.
  const std::string_view head = path.substr(0, slash);
  for (GameObject* root : world_.roots()) {
    if (!root->kept_across_loads() || root->destroying() || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string_view SceneContext::Index(std::string_view path) {
  auto it = staged_.find(path);
  if (it == staged_.end()) it = staged_.emplace(std::string(path), nullptr).first;
  return it->first;  // map nodes stay put when the table grows
}

void SceneContext::Place(std::string_view path, GameObject& object) {
  auto it = staged_.find(path);
  // A path that was never indexed is ignored here.
  if (it != staged_.end() && !it->second) it->second = &object;
}

const std::vector<const engine::FieldInfo*>& SceneContext::IndexedListsOf(const engine::ClassInfo& cls) {
  auto [it, added] = indexed_lists_.try_emplace(&cls);
  if (added)
    for (const engine::FieldInfo* f : cls.AllFields())
      if (f->min_items > 0) it->second.push_back(f);
  return it->second;
}

void SceneContext::RunDeferred() {
  for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
  deferred_.clear();
}

}  // namespace scenefile

// What every reader of a scene file shares while the scene is being staged: the problems found,
// the staged objects by path, the content catalog and the checks that must wait until every
// object of the file has been read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/content_catalog.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/world.h"
#include "platform/scenefile/problems.h"

namespace engine {
class ClassInfo;
struct FieldInfo;
}  // namespace engine

namespace scenefile {

using engine::GameObject;
using engine::Value;

class SceneContext : public engine::FieldContext {
 public:
  SceneContext(engine::World& world, const engine::ContentCatalog& catalog, Problems& problems,
               std::function<bool(std::string_view)> scene_exists)
      : world_(world), catalog_(catalog), problems_(problems), scene_exists_(std::move(scene_exists)) {}

  // Paths from the scene root: the staged scene first, then what survives loads.
  GameObject* ResolveObject(std::string_view path) override;
  bool KnowsSprite(engine::Name id) const override { return catalog_.HasSprite(id); }
  bool KnowsSound(engine::Name id) const override { return catalog_.HasSound(id); }
  bool SceneExists(std::string_view name) const { return scene_exists_ && scene_exists_(name); }

  engine::World& world() { return world_; }
  Problems& problems() { return problems_; }
  void Report(const Where& at, std::string_view what) { problems_.Add(at, what); }

  // Keeps a path of the scene and returns the kept copy, which lives as long as the context:
  // readers name their object by it. Place() gives the path its object; the first one wins.
  std::string_view Index(std::string_view path);
  void Place(std::string_view path, GameObject& object);
  // An object with a behaviour that could not be made: calls to it are not judged, since the
  // missing class has been reported already and may well have had the method.
  void MarkUnsure(const GameObject& object) { unsure_.insert(&object); }
  bool Unsure(const GameObject& object) const { return unsure_.count(&object) > 0; }

  // The fields of `cls` (its bases' too) that are lists the game's code indexes: asked once a
  // class for each scene, since gathering a class's fields is costly.
  const std::vector<const engine::FieldInfo*>& IndexedListsOf(const engine::ClassInfo& cls);

  // Checks that need every object of the file read first (tween ids, animator states).
  void Defer(std::function<void()> check) { deferred_.push_back(std::move(check)); }
  void RunDeferred();

 private:
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  engine::World& world_;
  const engine::ContentCatalog& catalog_;
  Problems& problems_;
  std::function<bool(std::string_view)> scene_exists_;
  std::unordered_map<std::string, GameObject*, PathHash, std::equal_to<>> staged_;
  std::unordered_set<const GameObject*> unsure_;
  std::unordered_map<const engine::ClassInfo*, std::vector<const engine::FieldInfo*>> indexed_lists_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace scenefile

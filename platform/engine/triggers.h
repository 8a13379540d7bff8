// Overlap of colliders, checked after objects have moved: "overlap began" reaches the
// behaviours of both objects once per pair, until they part and meet again.
#pragma once

#include <unordered_set>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object_id.h"

namespace engine {

class GameObject;
class World;

class Triggers {
 public:
  explicit Triggers(World& world) : world_(world) {}
  void Check();  // once a frame

 private:
  struct Pair {
    ObjectId a, b;
    friend bool operator==(const Pair&, const Pair&) = default;
  };
  struct PairHash {
    size_t operator()(const Pair& p) const noexcept {
      return std::hash<ObjectId>()(p.a) * 31 + std::hash<ObjectId>()(p.b);
    }
  };
  struct Box {
    GameObject* object;
    Rect bounds;
    bool trigger;
  };

  World& world_;
  std::unordered_set<Pair, PairHash> touching_;
  std::vector<Box> boxes_;                 // reused each frame
  std::vector<std::pair<ObjectId, ObjectId>> began_;
};

}  // namespace engine

// The live objects a frame works on, each list in hierarchy order (depth first, as the scene
// reads). Rebuilt by one walk only after the tree, liveness or components changed, so a frame
// in which nothing appears or goes walks no tree.
#pragma once

#include <vector>

namespace engine {

class Behaviour;
class GameObject;

struct LiveLists {
  std::vector<GameObject*> all;        // every live object not being destroyed
  std::vector<GameObject*> behaving;   // with behaviours
  std::vector<Behaviour*> behaviours;  // theirs, object by object: the per-frame steps run down it
  std::vector<GameObject*> animated;   // with an animator
  std::vector<GameObject*> colliders;  // with a box collider, enabled or not
  std::vector<GameObject*> cameras;

  void Rebuild(const std::vector<GameObject*>& roots);  // keeps the vectors' room: no allocation once warm
};

}  // namespace engine

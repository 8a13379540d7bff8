/*
 * Refills the frame's lists in one depth-first walk from the roots, entering each object before
 * its children. The lists hold plain pointers and own nothing, so after an object or behaviour is
 * freed they must be rebuilt before anyone reads them again.
 */
#include "platform/engine/live_lists.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace engine {
namespace {

void Visit(GameObject& o, LiveLists& lists) {
  if (o.destroying() || !o.live()) return;  // nor any of its children
  lists.all.push_back(&o);
  if (!o.behaviours().empty()) lists.behaving.push_back(&o);
  for (const auto& b : o.behaviours()) lists.behaviours.push_back(b.get());
  if (o.animator()) lists.animated.push_back(&o);
  if (o.collider()) lists.colliders.push_back(&o);
  if (o.Get<Camera>()) lists.cameras.push_back(&o);
  for (GameObject* c : o.children()) Visit(*c, lists);
}

}  // namespace

void LiveLists::Rebuild(const std::vector<GameObject*>& roots) {
  all.clear();
  behaving.clear();
  behaviours.clear();
  animated.clear();
  colliders.clear();
  cameras.clear();
  for (GameObject* root : roots) Visit(*root, *this);
}

}  // namespace engine

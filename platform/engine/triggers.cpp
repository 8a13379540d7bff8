#include "platform/engine/triggers.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine {

void Triggers::Check() {
  boxes_.clear();
  bool any_trigger = false;
  world_.ForEachLive([&](GameObject& o) {
    BoxCollider* c = o.collider();
    if (!c || !c->enabled) return;
    boxes_.push_back({&o, {}, c->trigger});
    any_trigger |= c->trigger;
  });
  if (!any_trigger) {
    touching_.clear();
    return;
  }
  // Bounds only when there is something to overlap: most frames of most scenes have no trigger.
  for (Box& b : boxes_) b.bounds = b.object->collider()->WorldBounds();
  std::unordered_set<Pair, PairHash> now;
  began_.clear();
  // Each trigger against every box: a scene has few triggers and many touchable objects.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const Box& x = boxes_[i];
    if (!x.trigger) continue;
    for (size_t j = 0; j < boxes_.size(); ++j) {
      const Box& y = boxes_[j];
      if (j == i || (y.trigger && j < i) || !x.bounds.Overlaps(y.bounds)) continue;
      Pair p{x.object->id(), y.object->id()};
      if (p.b.index < p.a.index) std::swap(p.a, p.b);
      now.insert(p);
      if (!touching_.count(p)) began_.emplace_back(x.object->id(), y.object->id());
    }
  }
  touching_ = std::move(now);
  // Delivered after the scan, so a handler may move, hide or destroy objects freely.
  for (auto [a, b] : began_) {
    auto deliver = [&](ObjectId to, ObjectId other) {
      GameObject* o = world_.Resolve(to);
      GameObject* x = world_.Resolve(other);
      if (!o || !x || !o->live() || !x->live()) return;
      for (size_t i = 0; i < o->behaviours().size(); ++i) {
        Behaviour* beh = o->behaviours()[i].get();
        if (!beh->removed()) beh->OnTriggerBegan(*x);
      }
    };
    deliver(a, b);
    deliver(b, a);
  }
}

}  // namespace engine

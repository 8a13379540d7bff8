/*
 * Turns queued pointer events into button clicks and behaviour callbacks. Dispatch replays the
 * queue in order through Press, Move and Release. A press picks at most one receiver, a screen
 * button kept in button_ or a world object kept in target_; later moves and the release look that
 * id up again instead of searching under the finger. Ids are kept between events because a handler
 * may destroy the object in the meantime.
 */
#include "platform/engine/input_router.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

template <class Fn>
void ForEachBehaviour(GameObject& o, Fn&& fn) {
  // Index loop: a handler may add behaviours; removed ones are skipped.
  for (size_t i = 0; i < o.behaviours().size(); ++i) {
    // Fetched by index on every pass, since a handler that adds a behaviour can reallocate the
    // vector.
    Behaviour* b = o.behaviours()[i].get();
    if (!b->removed() && o.live()) fn(*b);
  }
}

}  // namespace

void InputRouter::Queue(PointerPhase phase, Vec2 screen_pixel) { queue_.push_back({phase, screen_pixel}); }

void InputRouter::Dispatch() {
  // Taken out first, so an event that a handler queues during delivery waits for the next Dispatch
  // and cannot disturb this loop.
  auto events = std::move(queue_);
  queue_.clear();
  for (const Queued& q : events) {
    switch (q.phase) {
      case PointerPhase::kPress: Press(q.screen); break;
      case PointerPhase::kMove: Move(q.screen); break;
      case PointerPhase::kRelease: Release(q.screen); break;
    }
  }
}

GameObject* InputRouter::ScreenButtonAt(Vec3 p) const {
  GameObject* best = nullptr;
  int best_order = 0;
  world_.ForEachLive([&](GameObject& o) {
    auto* b = o.Get<ScreenButton>();
    if (!b || !b->interactable || !b->WorldBounds().Contains({p.x, p.y})) return;
    // Later objects draw above earlier ones of the same order.
    if (!best || b->sorting_order >= best_order) best = &o, best_order = b->sorting_order;
  });
  return best;
}

std::optional<int> InputRouter::BlockerAt(Vec3 p) const {
  std::optional<int> top;
  world_.ForEachLive([&](GameObject& o) {
    auto* img = o.Get<ScreenImage>();
    if (!img || !img->blocks_touches || !img->enabled || !img->WorldBounds().Contains({p.x, p.y})) return;
    if (!top || img->sorting_order > *top) top = img->sorting_order;
  });
  return top;
}

GameObject* InputRouter::ColliderAt(Vec3 p) const {
  GameObject* best = nullptr;
  int best_order = 0;
  float best_z = 0;
  world_.ForEachLive([&](GameObject& o) {
    auto* c = o.collider();
    if (!c || !c->enabled) return;
    if (!c->WorldBounds().Contains({p.x, p.y})) return;
    const int order = o.sprite() ? o.sprite()->sorting_order : 0;
    const float z = o.position().z;
    // A higher order wins, then a smaller z, and on a full tie the object visited later. With
    // order 2, z 5 found first, order 2, z 3 replaces it, while order 1, z 0 does not.
    if (!best || order > best_order || (order == best_order && z <= best_z)) {
      best = &o;
      best_order = order;
      best_z = z;
    }
  });
  return best;
}

bool InputRouter::TargetStillTouchable() const {
  GameObject* o = world_.Resolve(target_);
  return o && o->live() && o->collider() && o->collider()->enabled && !o->touch_blocked();
}

void InputRouter::Press(Vec2 screen) {
  if (down_) Release(screen);  // a lost release: end the old press first
  down_ = true;
  target_ = {};
  button_ = {};
  ++presses_;
  const Vec3 p = world_.ScreenToWorld(screen);
  const std::optional<int> blocker = BlockerAt(p);
  if (GameObject* b = ScreenButtonAt(p)) {
    const bool below = blocker && b->Get<ScreenButton>()->sorting_order <= *blocker;
    if (b->touch_blocked() || below) ++blocked_presses_;
    else button_ = b->id();
    // A button under the finger uses up the press even when blocked, so no collider behind it is
    // tried.
    return;
  }
  GameObject* o = ColliderAt(p);
  if (!o) return;
  if (o->touch_blocked() || blocker) {  // the world lies below the whole screen layer
    ++blocked_presses_;
    return;
  }
  target_ = o->id();
  const PointerEvent e{screen, p};
  if (auto* pb = o->Get<PressButton>()) {
    // A copy, so filling in the default target leaves the component's own binding unchanged.
    Binding binding = pb->on_press;
    if (!binding.target) binding.target = ObjectRef(o);
    binding.Fire();
  }
  // Looked up again because the binding just fired may have destroyed the object.
  if (GameObject* still = world_.Resolve(target_)) ForEachBehaviour(*still, [&](Behaviour& b) { b.OnPress(e); });
}

void InputRouter::Move(Vec2 screen) {
  if (!down_ || !TargetStillTouchable()) return;
  const PointerEvent e{screen, world_.ScreenToWorld(screen)};
  GameObject* o = world_.Resolve(target_);
  ForEachBehaviour(*o, [&](Behaviour& b) {
    // Asked before each behaviour: an earlier one may have disabled the collider or blocked
    // touches.
    if (TargetStillTouchable()) b.OnDrag(e);
  });
}

void InputRouter::Release(Vec2 screen) {
  if (!down_) return;
  down_ = false;
  const Vec3 p = world_.ScreenToWorld(screen);
  if (GameObject* b = world_.Resolve(button_)) {
    button_ = {};
    auto* sb = b->Get<ScreenButton>();
    // A click is a press and a release on the same button.
    if (sb && b->live() && sb->interactable && sb->WorldBounds().Contains({p.x, p.y})) sb->Click();
    return;
  }
  // Must come before target_ is cleared, because the check reads it.
  const bool touchable = TargetStillTouchable();
  GameObject* o = world_.Resolve(target_);
  target_ = {};
  if (!touchable) return;
  const PointerEvent e{screen, p};
  ForEachBehaviour(*o, [&](Behaviour& b) { b.OnRelease(e); });
}

}  // namespace engine

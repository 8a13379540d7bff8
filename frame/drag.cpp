/*
 * Turns pointer events into a drag in fixed steps: the base class updates the grip or the
 * position, calls a virtual hook (Pressed, Dragged or Released), then raises the matching event.
 * DeliveryDrag fills the hooks and asks Rules afresh at each step, so a controller that has gone
 * stops the delivery logic. What a press decided is carried in recognised_ and refused_ until the
 * release, while the held reference in the rules lets drags see each other's item. A drop counts
 * during the drag, as soon as the object's position enters its target.
 */
#include "frame/drag.h"

#include "platform/engine/log.h"

namespace game {

void IceCreamMaking_F_Live_Drag_F_Live::OnPress(const engine::PointerEvent& e) {
  const engine::Vec3 w = e.world;  // the finger at depth 0 on the plane of the game
  // The grip holds for the whole press: an object at x 5 under a finger at x 3 gives offset 2, so
  // a finger at x 4 puts the object at x 6 instead of jumping its centre to the finger.
  offset = object().position() - w;
  Pressed();
  ActionDownEvent.Raise();
}

void IceCreamMaking_F_Live_Drag_F_Live::OnDrag(const engine::PointerEvent& e) {
  const engine::Vec3 w = e.world;
  if (Follows()) object().SetPosition({w.x + offset.x, w.y + offset.y, 0});
  // Runs after the move, since the drop test reads the object's new position.
  Dragged();
  ActionMoveEvent.Raise();
}

void IceCreamMaking_F_Live_Drag_F_Live::OnRelease(const engine::PointerEvent&) {
  // The pointer is always visible on the platforms we ship, so there is nothing to show.
  Released();
  ActionUpEvent.Raise();
}

void Cue::Play() const {
  if (bank) PlayCue(bank, index);
}

bool DropsOnto(engine::Vec3 p, const engine::GameObject* target) {
  if (!target) return false;
  const engine::SpriteRenderer* sprite = target->sprite();
  if (!sprite) {
    engine::Log::Once("drop-target:" + target->Path(), engine::LogLevel::kError,
                      "drop target '" + target->Path() + "' has no sprite: nothing can be dropped on it");
    return false;
  }
  return sprite->WorldBounds().ContainsStrictly({p.x, p.y});
}

int DeliveryDrag::CurrentOrder() const {
  const engine::SpriteRenderer* s = object().sprite();
  return s ? s->sorting_order : 0;
}

void DeliveryDrag::SetDrawOrder(int order) {
  if (engine::SpriteRenderer* s = object().sprite()) s->sorting_order = order;
}

void SupermarketDragRules(DragRules& rules, engine::GameObject* start_marker, int raised_order,
                          engine::ObjectRef* held) {
  rules.start_marker = start_marker;
  rules.recognise_by_name = false;
  rules.restore_own_order = true;
  rules.raised_order = raised_order;
  rules.pick_up = {&SoundController::Buttons, 0};
  rules.drop = {&SoundController::OtherzSounds, 38};
  rules.held = held;
}

bool DeliveryDrag::HeldElsewhere(const DragRules& rules) const {
  if (!rules.held) return false;
  const engine::GameObject* other = rules.held->get();
  // An item that was taken away mid-press (hidden, or its collider gone) is held no more.
  if (!other || other == &object() || !other->live()) return false;
  const engine::BoxCollider* c = other->collider();
  return c && c->enabled;
}

void DeliveryDrag::LetGo(const DragRules& rules) {
  // The check keeps the release of one object from freeing another that is held.
  if (rules.held && rules.held->get() == &object()) *rules.held = engine::ObjectRef();
}

void DeliveryDrag::Pressed() {
  // Clears what the last press left; if Rules then fails, the object still follows the finger but
  // its release puts nothing back.
  recognised_ = -1;
  refused_ = false;
  DragRules rules;
  if (!Rules(rules)) return;
  if (HeldElsewhere(rules)) {
    refused_ = true;  // it stays where it lies until this press ends
    return;
  }
  if (rules.recognise_by_name) {
    for (size_t k = 0; k < rules.items.size(); ++k)
      if (object().name() == rules.items[k].name) recognised_ = static_cast<int>(k);
    if (recognised_ < 0) return;
    if (rules.start_marker) rules.start_marker->SetLocalPosition(object().local_position());
  } else {
    recognised_ = 0;
    // Read before SetDrawOrder raises it below, or Released would put back the raised order.
    found_order_ = CurrentOrder();
    if (rules.start_marker) rules.start_marker->SetPosition(object().position());
  }
  if (rules.held) *rules.held = engine::ObjectRef(&object());
  SetDrawOrder(rules.raised_order);
  ShowHints(recognised_, true);
  rules.pick_up.Play();
}

void DeliveryDrag::Dragged() {
  if (refused_) return;
  DragRules rules;
  if (!Rules(rules)) return;
  const engine::Vec3 p = object().position();
  // Matches by name in both kinds of drag, because recognised_ is just 0 for whatever object a
  // supermarket drag picks up.
  for (size_t k = 0; k < rules.items.size(); ++k) {
    const DragRules::Item& item = rules.items[k];
    if (item.name != object().name() || !item.delivered || *item.delivered) continue;
    if (!DropsOnto(p, item.target)) continue;
    *item.delivered = true;
    recognised_ = -1;  // delivered: the release that follows reaches no drag
    LetGo(rules);
    engine::GameObject& o = object();
    o.RemoveBehaviour(this);
    if (rules.remove_collider) o.Remove<engine::BoxCollider>();
    Delivered(static_cast<int>(k));
    return;
  }
}

void DeliveryDrag::Released() {
  if (refused_) {  // it was never picked up
    refused_ = false;
    return;
  }
  if (recognised_ < 0) return;
  DragRules rules;
  if (!Rules(rules)) return;
  LetGo(rules);
  // Reads the marker in the space Pressed wrote it in: local when recognising by name, world
  // otherwise.
  if (rules.start_marker) {
    if (rules.recognise_by_name) object().SetLocalPosition(rules.start_marker->local_position());
    else object().SetPosition(rules.start_marker->position());
  }
  SetDrawOrder(rules.restore_own_order ? found_order_ : rules.rest_order);
  ShowHints(recognised_, false);
  rules.drop.Play();
  recognised_ = -1;
}

ENGINE_DEFINE_CLASS(IceCreamMaking_F_Live_Drag_F_Live, engine::Behaviour, c) {}
ENGINE_DEFINE_CLASS(DeliveryDrag, IceCreamMaking_F_Live_Drag_F_Live, c) {}

}  // namespace game

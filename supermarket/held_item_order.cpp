/*
 * Reads and writes draw orders on an object's sprite or text, and uses the two steps to raise an
 * item with its child 0 and later restore them; null objects are skipped.
 */
#include "supermarket/held_item_order.h"

#include "platform/engine/screen_widgets.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

int OrderOf(const engine::GameObject* o) {
  if (!o) return 0;
  if (const engine::SpriteRenderer* s = o->sprite()) return s->sorting_order;
  if (const engine::Text* t = o->Get<engine::Text>()) return t->sorting_order;
  return 0;
}

void SetOrder(engine::GameObject* o, int order) {
  if (!o) return;
  if (engine::SpriteRenderer* s = o->sprite()) s->sorting_order = order;
  if (engine::Text* t = o->Get<engine::Text>()) t->sorting_order = order;
}

void SetHeldItemOrder(engine::GameObject& item, int order, int held, int held_child, int* saved_item,
                      int& saved_child) {
  engine::GameObject* child = item.child(0);
  if (order == held) {
    // Both orders are read before either is set. A second raise without a put-back between would
    // save the raised values.
    if (saved_item) *saved_item = OrderOf(&item);
    saved_child = OrderOf(child);
    SetOrder(&item, held);
    SetOrder(child, held_child);
  } else {
    SetOrder(&item, order);
    SetOrder(child, saved_child);
  }
}

}  // namespace game

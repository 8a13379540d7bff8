/*
 * Connects a shelf item's drag and the trolley's trigger to the shop that Shop() returns. The drag
 * supplies its rules and keeps the draw orders, while a touch on the trigger goes to
 * ItemReachedTrolley, which accepts or refuses the item. The base classes leave Shop() to their
 * subclasses, and the two here answer with CharacterShopping::instance, so the shared code names
 * no particular shop.
 */
#include "supermarket/shelf_drags.h"

#include <string_view>

#include "factory/mixing_object_steps.h"
#include "supermarket/character_shopping.h"
#include "supermarket/shop_effects.h"

namespace game {
namespace {

constexpr int kHeldOrder = 200;

bool IsEggBasket(std::string_view name) {
  return name == "EggsBasket1" || name == "EggsBasket2" || name == "EggsBasket3" || name == "EggsBasket4";
}

}  // namespace

bool ShelfItemDrag::Rules(DragRules& rules) {
  ShelfShopping* shop = Shop();
  if (!shop) return false;
  SupermarketDragRules(rules, shop->CurrentDrag_Pivot.get(), kHeldOrder, &shop->held_item());
  return true;
}

// Egg baskets are recognised by object name, so a renamed basket would no longer have its first
// four children raised and lowered with it.
void ShelfItemDrag::SetEggOrders(std::initializer_list<int> orders) {
  if (!IsEggBasket(object().name())) return;
  int i = 0;
  for (int order : orders) SetSortingOrder(object().child(static_cast<size_t>(i++)), order);
}

void ShelfItemDrag::Pressed() {
  // Read before the base press, which may already raise the item to kHeldOrder.
  const engine::SpriteRenderer* s = object().sprite();
  const int found_order = s ? s->sorting_order : 0;
  DeliveryDrag::Pressed();
  if (!holding()) return;
  if (ShelfShopping* shop = Shop()) shop->CurrentItemDrag_SortingOrder = found_order;
  SetEggOrders({190, 191, 191, 191});
}

void ShelfItemDrag::Released() {
  // Taken first, since the base release may end the hold.
  const bool was_holding = holding();
  DeliveryDrag::Released();
  if (!was_holding) return;
  SetEggOrders({4, 5, 5, 5});
  if (ShelfShopping* shop = Shop()) SetShown(shop->WrongSelection.get(), false);
}

void ShelfTrolleyTrigger::OnTriggerBegan(engine::GameObject& other) {
  if (ShelfShopping* shop = Shop()) shop->ItemReachedTrolley(other, Panel_ItemNames);
}

void ShelfTrolleyTrigger::BasketEffect() { ShakeAndBuzz(object().parent(), 15, 0.3f, 0.7f); }

ShelfShopping* CharacterShoppingDrag::Shop() const { return CharacterShopping::instance; }
ShelfShopping* CharacterShopping_CollisionScript::Shop() const { return CharacterShopping::instance; }

ENGINE_DEFINE_CLASS(ShelfItemDrag, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(ShelfTrolleyTrigger, engine::Behaviour, c) {
  c.List("Panel_ItemNames", &ShelfTrolleyTrigger::Panel_ItemNames, 4);
  c.Method("BasketEffect", &ShelfTrolleyTrigger::BasketEffect);
}
ENGINE_DEFINE_CLASS(CharacterShoppingDrag, ShelfItemDrag, c) {}
ENGINE_DEFINE_CLASS(CharacterShopping_CollisionScript, ShelfTrolleyTrigger, c) {}

}  // namespace game

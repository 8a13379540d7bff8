// The shelves' two small behaviours: the drag of a shelf item (it only follows the finger and
// goes home on release; the trolley decides) and the trolley's trigger.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"

namespace game {

class ShelfShopping;

// Each branch says which shelves it reaches.
class ShelfItemDrag : public DeliveryDrag {
  ENGINE_CLASS(ShelfItemDrag)
 protected:
  virtual ShelfShopping* Shop() const = 0;
  bool Rules(DragRules& rules) override;
  void Delivered(int) override {}
  void Pressed() override;
  void Released() override;

 private:
  void SetEggOrders(std::initializer_list<int> orders);
};

class ShelfTrolleyTrigger : public engine::Behaviour {
  ENGINE_CLASS(ShelfTrolleyTrigger)
 public:
  std::vector<std::string> Panel_ItemNames;  // the engine tag each panel 1..4 accepts
  void OnTriggerBegan(engine::GameObject& other) override;
  void BasketEffect();  // shakes the trolley, the trigger's parent

 protected:
  virtual ShelfShopping* Shop() const = 0;
};

class CharacterShoppingDrag : public ShelfItemDrag {
  ENGINE_CLASS(CharacterShoppingDrag)
 protected:
  ShelfShopping* Shop() const override;
};

class CharacterShopping_CollisionScript : public ShelfTrolleyTrigger {
  ENGINE_CLASS(CharacterShopping_CollisionScript)
 protected:
  ShelfShopping* Shop() const override;
};

}  // namespace game

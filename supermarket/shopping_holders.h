// The supermarket's holders: the item tag, the branch's shopping manager (trolley pictures,
// the weights recorded at the scale, the payment choice) and two lists without behaviour.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

// Names a product: a shelf item and the trolley copy it fills carry equal ids.
class SetItem_ID : public engine::Behaviour {
  ENGINE_CLASS(SetItem_ID)
 public:
  std::string Item_ID;
};

// What both branches' managers keep for the modes after the shelves.
class ShoppingManager : public engine::Behaviour {
  ENGINE_CLASS(ShoppingManager)
 public:
  std::vector<int> Items_TotalWeight;  // appended at the scale, in order of weighing
  std::vector<int> Items_Price;        // scene data; no step reads it
};

class IceCreamShoppingManager : public ShoppingManager {
  ENGINE_CLASS(IceCreamShoppingManager)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<IceCreamShoppingManager> instance;
  static inline int CurrentPayementOption_Selected = 0;  // written by the payment popup

  // The trolley's parts, each by the chosen trolley 0..2.
  std::vector<engine::SpriteRef> Trolly_BackSprites, Trolly_BackTyreSprites, Trolly_Tyre1Sprites,
      Trolly_Tyre2Sprites, Trolly_FrontSprites;

  void OnCreated() override { instance = this; }
};

// The pancake branch keeps the same records; its trolley is fixed, so it has no pictures.
class PanCakeShoppingManager : public ShoppingManager {
  ENGINE_CLASS(PanCakeShoppingManager)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<PanCakeShoppingManager> instance;
  static inline int CurrentPayementOption_Selected = 0;

  void OnCreated() override { instance = this; }
};

class SameCategoryItems : public engine::Behaviour {
  ENGINE_CLASS(SameCategoryItems)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<SameCategoryItems> instance;
  std::vector<engine::ObjectRef> SameItems;
  void OnCreated() override { instance = this; }
};

class TrollySelection : public engine::Behaviour {
  ENGINE_CLASS(TrollySelection)
 public:
  std::vector<engine::ObjectRef> Trollys;
  void TrollyButtonClicked() {}
};

// The item tag of `object`, or "" when it carries none.
const std::string& ItemIdOf(const engine::GameObject& object);

// Dresses the trolley parts [1]..[5] (back, back tyre, tyre 1, tyre 2, front) from the saved
// trolley choice and the manager's pictures. `parts_name` names the list in messages.
void DressTrolley(engine::World& world, const std::vector<engine::ObjectRef>& parts, const char* parts_name);

// The saved trolley choice, 0 when absent or outside the manager's pictures.
int ChosenTrolley(engine::World& world);

}  // namespace game

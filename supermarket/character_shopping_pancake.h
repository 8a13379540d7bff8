// The pancake shelves: no door, no picker, one rack. The trolley stands ready and the list
// opens at once, three items a panel; the customer cheers each finished panel and frowns at a
// wrong item, and every product stays pickable (a child may take a second bottle of milk).
#pragma once

#include <array>
#include <vector>

#include "supermarket/shelf_drags.h"
#include "supermarket/shelf_shopping.h"

namespace game {

class CharacterShopping_PanCake : public ShelfShopping {
  ENGINE_CLASS(CharacterShopping_PanCake)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<CharacterShopping_PanCake> instance;

  engine::ObjectRef CharacterObj;         // the customer; child 0 carries her animator
  engine::ObjectRef TrollyCollider_Obj;   // what shakes when an item lands
  Objects TrollyTyres;                    // [0], [1]
  engine::ObjectRef NextButton_CharacterShoppingPanCake;

  void OnCreated() override { instance = this; }

  void StartGameplay() { OpenPanel(1); }
  void ActiveItems_FourthPanel() override;
  void NextButtonClicked_CharacterShoppingPanCake();

 protected:
  const std::array<Panel, 4>& Panels() const override;
  void PanelCompleted(int p) override;
  bool LocksShelfGroup() const override { return false; }
  void WrongItem(int p) override;
  engine::GameObject* CustomerBody() const override;
  engine::GameObject* TrolleyShakeTarget() const override { return TrollyCollider_Obj.get(); }
  float BasketShake() const override { return 15; }
  std::vector<engine::GameObject*> Tyres() const override;
};

class CharacterShoppingDrag_PanCake : public ShelfItemDrag {
  ENGINE_CLASS(CharacterShoppingDrag_PanCake)
 protected:
  ShelfShopping* Shop() const override;
};

class CharacterShoppingPanCake_CollisionScript : public ShelfTrolleyTrigger {
  ENGINE_CLASS(CharacterShoppingPanCake_CollisionScript)
 protected:
  ShelfShopping* Shop() const override;
};

}  // namespace game

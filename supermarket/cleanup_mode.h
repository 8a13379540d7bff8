// The fruit stand's clean-up: rotten items into the dustbin, the floor's dust and water mopped
// away, and fresh fruit set out in place of the rotten. The customer smiles for two seconds
// after each success; bees buzz until the stand is tidy.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"
#include "platform/engine/behaviour.h"

namespace game {

class IceCreamShopping : public engine::Behaviour {
  ENGINE_CLASS(IceCreamShopping)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  static inline IceCreamShopping* instance = nullptr;
  static inline int RottemItems_Count = 0;

  engine::ObjectRef HandIndication, HandIndication2, HandIndication3, DustbinObj, CurrentDrag_Pivot, Mop_Obj,
      FruitBasket_Obj;
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  Objects FloorItems, FloorItems_HandIndications, Particles_FloorItems, FreshFruits, CircleIndication_FreshFruits,
      CircleIndication_RottenFruits, CharacterFace_Expressions, Items, DragItems, DragItem_TargetOjects, Bee_Ojects,
      TextsWithSounds, NextButtons;
  std::vector<std::string> DragItems_Name;
  engine::ComponentRef<engine::ParticleSystem> RottenItemParticles;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void OnStart() override;

  void SetActiveTrue_CircleIndications() { ShowAllOf(CircleIndication_RottenFruits, true); }
  void SetActiveFalse_CircleIndications() { ShowAllOf(CircleIndication_RottenFruits, false); }
  void NextButtonClicked_RottenFruits();
  void SetEnableColliders_ItemsOnFloor();
  void SetActiveTrueHandIndications_ItemsOnFloor();
  void StopBeeAnimation();
  void ActiveTrue_FreshFruits();
  void SetActiveTrue_FruitBasketObj();
  void ChangeCharacter_FaceExpressions() { StartRoutine(SetFaceExpressions()); }
  void ShowText_EveryThingArrangedNow();
  void PlayMoveSound();
  void MoveSound();
  void NextButtonClicked_IceCreamShopping();

  void RottenItems_InDustbin(engine::GameObject* item);
  void AllItemsSelected();
  void PlaceFreshFruit(engine::GameObject* item, int place);  // places 0, 1, 4, 5
  void Item_3And4_Dragged(engine::GameObject* item, engine::GameObject* place);
  void CheckAll_FreshFruits_Dragged();
  void MoveOut_MopObject();
  void SetCharacter_HappyFace();
  void SetCharacter_SadFace();
  void Wiped(engine::GameObject& spot);  // a mop collider began to overlap a floor spot

  engine::ObjectRef& held_item() { return held_; }
  engine::GameObject* Hint2() const { return HandIndication2.get(); }

 private:
  static void ShowAllOf(const Objects& list, bool shown);
  engine::Routine SetFaceExpressions();
  engine::Routine MoveSoundLater();
  engine::ObjectRef held_;
};

// Rotten items: they follow the finger; the dustbin takes them.
class IceCreamShoppingDrag : public DeliveryDrag {
  ENGINE_CLASS(IceCreamShoppingDrag)
 public:
  engine::ObjectRef CircleIndication;
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int) override {}
  void Pressed() override;
  void Released() override;
  void SetDrawOrder(int order) override;
};

// Fresh fruit onto its place, and the mop over the floor.
class IceCreamShoppingDrag_2 : public DeliveryDrag {
  ENGINE_CLASS(IceCreamShoppingDrag_2)
 public:
  engine::ObjectRef CircleIndication;  // not used
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void Dragged() override;
};

class IceCreamShopping_CollisionScript : public engine::Behaviour {
  ENGINE_CLASS(IceCreamShopping_CollisionScript)
 public:
  void OnTriggerBegan(engine::GameObject& other) override;
  void BasketEffect();  // shakes the dustbin, the trigger's parent
};

class MopCollisionScript : public engine::Behaviour {
  ENGINE_CLASS(MopCollisionScript)
 public:
  void OnTriggerBegan(engine::GameObject& other) override;
};

}  // namespace game

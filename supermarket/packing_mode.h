// Packing: the goods come in three panels of four; the player drags each onto the green bag,
// where it flies in. Dragging one onto the trolley instead is refused. A full bag moves away
// and its Next button brings a fresh bag and the next four goods.
#pragma once

#include <vector>

#include "frame/drag.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class IceCream_PackingMode : public engine::Behaviour {
  ENGINE_CLASS(IceCream_PackingMode)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  static inline IceCream_PackingMode* instance = nullptr;
  static inline bool ShowWrongSelectionText = false;  // the wrong-item picture is up for the held item

  engine::ObjectRef CurrentDragItem_Pivot;
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild1_SoringOrder = 0, CurrentItemDragChild2_SoringOrder = 0;
  engine::ObjectRef CharacterObj, Trolly_Obj, TrollyRect, WrongSelection, HandIndicator;
  Objects Trolly_Objs;
  Objects Items;         // 0..3 bag 1, 4..7 bag 2, 8.. bag 3
  Objects DragItems;     // not used
  Objects GreenBag_Objects;  // 0 the bag, 1 and 2 its two layers
  std::vector<engine::SpriteRef> Sprites_GreenBag;  // a pair per bag
  Objects ItemsInTrolly_OBJS;  // the copies in the bag: 0..3, 4..7, 8..11
  Objects NextButtons_Panels;  // Next after bag 1, after bag 2
  std::vector<engine::ComponentRef<engine::ParticleSystem>> TaskParticles, FinalParticles;
  engine::ObjectRef NextButton_PackingMode;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void OnStart() override;

  void SetActiveTrue_ItemsPanel1_OBJS() { ShowItems(0, 3, true); }
  void SetActiveTrue_ItemsPanel2_OBJS() { ShowItems(4, 7, true); }
  void SetActiveTrue_ItemsPanel3_OBJS() { ShowItems(8, -1, true); }
  void SetActiveFalse_TrollyPanel1_OBJS() { ShowCopies(0, 3, false); }
  void SetActiveFalse_TrollyPanel2_OBJS() { ShowCopies(4, 7, false); }
  void SetActiveFalse_TrollyPanel3_OBJS() { ShowCopies(8, -1, false); }
  void ChangeGreenBag_Sprite1() { DressBag(1); }
  void ChangeGreenBag_Sprite2() { DressBag(2); }
  void ChangeGreenBag_Sprite3() { DressBag(3); }
  void SetItemToBePurchased(engine::GameObject* item);
  void CheckItems_Panel1();
  void CheckItems_Panel2();
  void CheckItems_Panel3();
  void NextButton_Panel1Clicked();
  void NextButton_Panel2Clicked();
  void NextButtonClicked_PaymentMode();
  void Show_WrongSelectionText(bool value);
  void WrongSelection_sound();
  void BasketEffect();
  void BasketEffect_GreenBag();
  void PopupFancySound();
  void PlaySoundsRandomly();
  void PlayCharcterAnimation_2();

  engine::ObjectRef& held_item() { return held_; }

 private:
  void ShowItems(int first, int last, bool shown);   // last -1: to the end
  void ShowCopies(int first, int last, bool shown);
  void DressBag(int bag);
  bool BagFull(int first, int last) const;
  void NextBag(int button, int bag, int first_copy, int first_item, int last_item);
  engine::ObjectRef held_;
};

// One on each item to pack.
class ItemShop_IceCreamPackingMode : public engine::Behaviour {
  ENGINE_CLASS(ItemShop_IceCreamPackingMode)
 public:
  static inline ItemShop_IceCreamPackingMode* instance = nullptr;  // the last started; nothing reads it
  engine::ObjectRef CurrentItem, CurrentItem_BarCode, CurrentItem_WeightText, Current_ItemInTrolly,
      CurrentItem_HandIndication, NextItem, Basket;
  void OnStart() override { instance = this; }
  void OnDestroyed() override;
  void MoveCurrentItemInToBasket();
  void AnimateCurrentItemIntoBasket();
  void PlayParticlesRandomly();
};

class ItemsData_Trolly_IceCreamPackingMode : public engine::Behaviour {
  ENGINE_CLASS(ItemsData_Trolly_IceCreamPackingMode)
 public:
  engine::ComponentRef<engine::Text> PriceText;
};

class IceCreamPacking_Drag : public DeliveryDrag {
  ENGINE_CLASS(IceCreamPacking_Drag)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int) override {}
  void Pressed() override;
  void Dragged() override;
  void Released() override;
  void SetDrawOrder(int order) override;
};

class IceCreamPackingMode_CollisionScript : public engine::Behaviour {
  ENGINE_CLASS(IceCreamPackingMode_CollisionScript)
 public:
  void OnTriggerBegan(engine::GameObject& other) override;
};

}  // namespace game

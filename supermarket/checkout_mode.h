// The till: the bought items roll along the belt one at a time; the player drags each across
// the scanner, which shows its price, adds it to the total and sends it into the basket; then
// the next item rolls in. After the last one the payment-option popup comes up. Each branch
// says what differs (where a scanned item sits and flies, the shake, its skip and Next).
#pragma once

#include <vector>

#include "frame/drag.h"
#include "platform/engine/behaviour.h"

namespace game {

class ShoppingManager;
class CheckoutMode;

// One on every checkout item.
class CheckoutItem : public engine::Behaviour {
  ENGINE_CLASS(CheckoutItem)
 public:
  engine::ObjectRef CurrentItem, CurrentItem_HandIndication, Current_ItemInTrolly, NextItem;
  int CurrentItemPrice = 0;
  engine::ComponentRef<engine::Text> CurrentItem_WeightText, PriceText, TotalText, CashPaidText;

  void PlayParticlesRandomly();
  void SetCashPaid();
  void SetItemsPrice(int ItemPrice);
  void AnimateCurrentItemIntoBasket();  // the flight has ended
  int assigned() const { return AsignValue; }

 protected:
  virtual CheckoutMode* Mode() const = 0;

 private:
  int AsignValue = 0;  // the price last assigned
};

class CheckoutMode : public engine::Behaviour {
  ENGINE_CLASS(CheckoutMode)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  Objects DragItems;  // in the order of their recorded weights
  engine::ObjectRef CurrentDragItem_Pivot;
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  engine::ObjectRef ScannerLight, HandIncations_Scanner, Belt, CharacterObj, TrollyCollider_Obj;
  Objects TaskParticles;  // 1..4, the items' random sparkles
  Sparkles NewParticles;  // 0 shake, 1 scan, 2 all scanned

  void OnStart() override;

  void Scan(engine::GameObject& item);  // an item began to overlap the scanner
  void ShowNextMode();
  void PopupFancySound();
  void BasketEffect();
  void PlaySoundsRandomly();
  void PlayCharcterAnimation_2();
  void NextButtonClicked() {}

  engine::ObjectRef& held_item() { return held_; }
  void PlayNewParticles(int i) const;

 protected:
  virtual ShoppingManager* Manager() const = 0;
  virtual const engine::ClassInfo& ItemClass() const = 0;  // the branch's item behaviour
  virtual const engine::ClassInfo& DragClass() const = 0;  // the branch's drag
  virtual engine::Vec3 ScannedAt() const = 0;
  virtual void FlyIntoBasket(engine::GameObject& item, CheckoutItem& shop) = 0;
  virtual float BasketShake() const = 0;
  virtual void Begin() {}

 private:
  engine::ObjectRef held_;
};

class IceCream_PaymentMode : public CheckoutMode {
  ENGINE_CLASS(IceCream_PaymentMode)
 public:
  static inline IceCream_PaymentMode* instance = nullptr;
  Objects Trolly_Objs;
  engine::ObjectRef NextButton_PaymentMode, SkipButton_PaymentMode;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;

  void SkipButtonClicked_PaymentMode();
  void Show_CashCountMode();
  void NextButtonClicked_PaymentMode();

 protected:
  ShoppingManager* Manager() const override;
  const engine::ClassInfo& ItemClass() const override;
  const engine::ClassInfo& DragClass() const override;
  engine::Vec3 ScannedAt() const override { return {2.8f, 0.7f, 0}; }
  void FlyIntoBasket(engine::GameObject& item, CheckoutItem& shop) override;
  float BasketShake() const override { return 3; }
  void Begin() override;
};

class CheckoutDrag : public DeliveryDrag {
  ENGINE_CLASS(CheckoutDrag)
 protected:
  virtual CheckoutMode* Mode() const = 0;
  bool Rules(DragRules& rules) override;
  void Delivered(int) override {}
  void Pressed() override;
  void Released() override;
  void SetDrawOrder(int order) override;
};

class CheckoutScanner : public engine::Behaviour {
  ENGINE_CLASS(CheckoutScanner)
 public:
  void OnTriggerBegan(engine::GameObject& other) override;
 protected:
  virtual CheckoutMode* Mode() const = 0;
};

class ItemShop_IceCreamPaymentMode : public CheckoutItem {
  ENGINE_CLASS(ItemShop_IceCreamPaymentMode)
 protected:
  CheckoutMode* Mode() const override { return IceCream_PaymentMode::instance; }
};

class IceCreamPayment_Drag : public CheckoutDrag {
  ENGINE_CLASS(IceCreamPayment_Drag)
 protected:
  CheckoutMode* Mode() const override { return IceCream_PaymentMode::instance; }
};

class IceCreamPayment_ScannerCollisionScript : public CheckoutScanner {
  ENGINE_CLASS(IceCreamPayment_ScannerCollisionScript)
 protected:
  CheckoutMode* Mode() const override { return IceCream_PaymentMode::instance; }
};

// The payment-option popup: every option leads to the same cash count.
class PayementOptions_Popup : public engine::Behaviour {
  ENGINE_CLASS(PayementOptions_Popup)
 public:
  engine::ObjectRef CashCount_PopupObj, IceCream_PaymentMode;
  void CurrentButtonClciked(int itemNumber);
};

// A per-kilogram price label.
class ItemsPriceList : public engine::Behaviour {
  ENGINE_CLASS(ItemsPriceList)
 public:
  std::vector<int> PriceList;
  engine::ComponentRef<engine::Text> Perkg_Text;
  int Button_ItemNumber = 1;
  void OnShown() override;
};

}  // namespace game

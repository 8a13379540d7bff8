// The pancake till: the same checkout as the ice-cream one, its basket on the far side of the
// belt and no trolley to dress or skip; its Next leads straight on.
#pragma once

#include "supermarket/checkout_mode.h"

namespace game {

class PanCake_PaymentMode : public CheckoutMode {
  ENGINE_CLASS(PanCake_PaymentMode)
 public:
  static inline PanCake_PaymentMode* instance = nullptr;
  engine::ObjectRef NextButton_PaymentModePanCake;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void NextButtonClicked_PaymentModePanCake();

 protected:
  ShoppingManager* Manager() const override;
  const engine::ClassInfo& ItemClass() const override;
  const engine::ClassInfo& DragClass() const override;
  engine::Vec3 ScannedAt() const override { return {-3.14f, -0.3f, 0}; }
  void FlyIntoBasket(engine::GameObject& item, CheckoutItem& shop) override;
  float BasketShake() const override { return 15; }
};

class ItemShop_PanCakePaymentMode : public CheckoutItem {
  ENGINE_CLASS(ItemShop_PanCakePaymentMode)
 protected:
  CheckoutMode* Mode() const override { return PanCake_PaymentMode::instance; }
};

class PanCakePayment_Drag : public CheckoutDrag {
  ENGINE_CLASS(PanCakePayment_Drag)
 protected:
  CheckoutMode* Mode() const override { return PanCake_PaymentMode::instance; }
};

class PanCakePayment_ScannerCollisionScript : public CheckoutScanner {
  ENGINE_CLASS(PanCakePayment_ScannerCollisionScript)
 protected:
  CheckoutMode* Mode() const override { return PanCake_PaymentMode::instance; }
};

}  // namespace game

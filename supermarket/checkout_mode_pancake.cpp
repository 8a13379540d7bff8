/*
 * Fills in what the shared checkout leaves to its pancake branch: the manager, the item and drag
 * classes, and the flight into the basket. The item, drag and scanner classes add only a link to
 * this mode through its static instance, so that must be set while they work.
 */
#include "supermarket/checkout_mode_pancake.h"

#include "factory/mixing_object_steps.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "supermarket/shopping_holders.h"

namespace game {

void PanCake_PaymentMode::OnDestroyed() {
  // A newer till may already have put itself here; clearing without the test would cut it off.
  if (instance == this) instance = nullptr;
}

ShoppingManager* PanCake_PaymentMode::Manager() const { return PanCakeShoppingManager::instance; }
const engine::ClassInfo& PanCake_PaymentMode::ItemClass() const { return ItemShop_PanCakePaymentMode::StaticClass(); }
const engine::ClassInfo& PanCake_PaymentMode::DragClass() const { return PanCakePayment_Drag::StaticClass(); }

// The basket stands on the far side of the belt and takes the item at its own size.
void PanCake_PaymentMode::FlyIntoBasket(engine::GameObject& item, CheckoutItem& shop) {
  engine::GameObject* flying = shop.CurrentItem.get();
  if (!flying) flying = &item;
  // The tween moves CurrentItem, which may be another object than item, but reports its end to
  // item, whose behaviour has the method named here.
  world().tweens().MoveLocal(*flying, {-13, 1.27f, 0}).Time(0.3f).Delay(0.1f).SetEase(engine::Ease::kLinear)
      .OnComplete(&item, "AnimateCurrentItemIntoBasket");
}

void PanCake_PaymentMode::NextButtonClicked_PaymentModePanCake() {
  SetShown(NextButton_PaymentModePanCake.get(), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
}

ENGINE_DEFINE_CLASS(PanCake_PaymentMode, CheckoutMode, c) {
  using P = PanCake_PaymentMode;
  c.Field("NextButton_PaymentModePanCake", &P::NextButton_PaymentModePanCake);
  c.Method("NextButtonClicked_PaymentModePanCake", &P::NextButtonClicked_PaymentModePanCake);
}
ENGINE_DEFINE_CLASS(ItemShop_PanCakePaymentMode, CheckoutItem, c) {}
ENGINE_DEFINE_CLASS(PanCakePayment_Drag, CheckoutDrag, c) {}
ENGINE_DEFINE_CLASS(PanCakePayment_ScannerCollisionScript, CheckoutScanner, c) {}

}  // namespace game

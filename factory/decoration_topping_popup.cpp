/*
 * Opens and closes a topping category's popup. Showing it starts the scale-in and arms the cross;
 * the cross disarms itself, hands the category buttons back through the live decoration and starts
 * the scale-out.
 */
#include "factory/decoration_topping_popup.h"

#include "factory/decoration_f_live.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/log.h"

namespace game {

void DecorationToppingPopup::OnShown() {
  RestartSceneTween(ShopBG.get(), "ScaleOn_SelectionPopup");
  // Closing leaves the cross disabled, so each showing has to enable it again or the popup could
  // not be closed a second time.
  if (engine::BoxCollider* cross = CrossButton.get()) cross->enabled = true;
}

void DecorationToppingPopup::CrossButton_ConePopupClicked() {
  // The cross goes dead at once, so a second tap during the scale-out does nothing.
  if (engine::BoxCollider* cross = CrossButton.get()) cross->enabled = false;
  // The buttons come back as the scale-out starts, not when it ends. Without a live decoration the
  // popup still closes.
  if (Decoration_F_Live* decoration = Decoration_F_Live::instance) decoration->SetButtonsTrue_MainCategory();
  else
    engine::Log::Once("decoration-popup:no-mode", engine::LogLevel::kError,
                      "'" + object().Path() + "' found no Decoration_F_Live to give the category buttons back to");
  RestartSceneTween(ShopBG.get(), "ScaleOff_SelectionPopup");
}

ENGINE_DEFINE_CLASS(DecorationToppingPopup, engine::Behaviour, c) {
  c.Field("ShopBG", &DecorationToppingPopup::ShopBG);
  c.Field("CrossButton", &DecorationToppingPopup::CrossButton);
  c.Method("CrossButton_ConePopupClicked", &DecorationToppingPopup::CrossButton_ConePopupClicked);
}
// The subclasses add no fields or methods; they inherit the two references and the cross handler.
ENGINE_DEFINE_CLASS(CandiesSelection_F_Live, DecorationToppingPopup, c) {}
ENGINE_DEFINE_CLASS(DecorationFruitSelection_F_Live, DecorationToppingPopup, c) {}
ENGINE_DEFINE_CLASS(DecorationChocolateSelection_F_Live, DecorationToppingPopup, c) {}
ENGINE_DEFINE_CLASS(DecorationSprinklesSelection_F_Live, DecorationToppingPopup, c) {}

}  // namespace game

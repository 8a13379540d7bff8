/*
 * Starts the popup's tweens in and out, gates its cross button's collider, and tints the items so
 * that one choice stands out.
 */
#include "factory/pouring_selection_popup.h"

#include "frame/scene_tween_steps.h"
#include "factory/mixing_object_steps.h"

namespace game {
namespace {

constexpr engine::Color kDimmed{1, 1, 1, 0.5f};
constexpr engine::Color kChosen{1, 1, 1, 1};

}  // namespace

void PouringSelectionPopup::OnShown() {
  RestartSceneTween(ShopBG.get(), "ScaleOn_SelectionPopup");
  RestartSceneTween(Character.get(), "MoveOn_Character");
  // If the derived class answers false, the collider is left as it is, and something else has to
  // enable it before the cross can be pressed.
  if (CrossButtonWhenShown()) SetColliderEnabled(CrossButton.get(), true);
}

void PouringSelectionPopup::CrossButton_ConePopupClicked() {
  // Off before the tweens start, so a second tap cannot restart them on the way out.
  SetColliderEnabled(CrossButton.get(), false);
  RestartSceneTween(ShopBG.get(), "ScaleOff_SelectionPopup");
  RestartSceneTween(Character.get(), "MoveOff_Character");
}

void PouringSelectionPopup::SetDefaultColor_Items() {
  for (const engine::ObjectRef& item : Items) Tint(item.get(), kDimmed);
}

void PouringSelectionPopup::Highlight(engine::GameObject& chosen) {
  // Dimming comes first: the other way round would dim a chosen object that is itself in Items.
  SetDefaultColor_Items();
  Tint(&chosen, kChosen);
}

ENGINE_DEFINE_CLASS(PouringSelectionPopup, engine::Behaviour, c) {
  using P = PouringSelectionPopup;
  c.Field("ShopBG", &P::ShopBG);
  c.Field("Character", &P::Character);
  c.Field("CrossButton", &P::CrossButton);
  c.Field("Items", &P::Items);
  c.Method("CrossButton_ConePopupClicked", &P::CrossButton_ConePopupClicked);
  c.Method("SetDefaultColor_Items", &P::SetDefaultColor_Items);
}

}  // namespace game

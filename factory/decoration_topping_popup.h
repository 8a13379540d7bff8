// A topping category's popup in the decoration: it scales in whenever it is shown, and its
// cross button scales it out and gives the player every category button back. The popup's
// "ScaleOff_SelectionPopup" tween ends by hiding it (scene data).
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class DecorationToppingPopup : public engine::Behaviour {
  ENGINE_CLASS(DecorationToppingPopup)
 public:
  engine::ObjectRef ShopBG;                               // "ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"
  engine::ComponentRef<engine::BoxCollider> CrossButton;  // closes the popup

  void OnShown() override;
  void CrossButton_ConePopupClicked();
};

// The four categories' popups behave the same; each keeps its own name for the scene.
class CandiesSelection_F_Live : public DecorationToppingPopup {
  ENGINE_CLASS(CandiesSelection_F_Live)
};
class DecorationFruitSelection_F_Live : public DecorationToppingPopup {
  ENGINE_CLASS(DecorationFruitSelection_F_Live)
};
class DecorationChocolateSelection_F_Live : public DecorationToppingPopup {
  ENGINE_CLASS(DecorationChocolateSelection_F_Live)
};
class DecorationSprinklesSelection_F_Live : public DecorationToppingPopup {
  ENGINE_CLASS(DecorationSprinklesSelection_F_Live)
};

}  // namespace game

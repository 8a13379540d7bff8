// What the pouring mode's cone and flavour popups share: each time one is shown its panel
// scales in and the character walks on; a choice dims every item but the chosen one; the cross
// button sends both away again (what ends the popup is the scene's, at the end of its tweens).
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class PouringSelectionPopup : public engine::Behaviour {
  ENGINE_CLASS(PouringSelectionPopup)
 public:
  engine::ObjectRef ShopBG;      // tweens "ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"
  engine::ObjectRef Character;   // tweens "MoveOn_Character", "MoveOff_Character"
  engine::ObjectRef CrossButton;
  std::vector<engine::ObjectRef> Items;  // the item buttons

  void OnShown() override;
  void CrossButton_ConePopupClicked();
  void SetDefaultColor_Items();                // every item dimmed to half
  void Highlight(engine::GameObject& chosen);  // all dimmed, then the chosen one opaque

 protected:
  // Whether showing the popup also wakes the cross button (the cone popup waits for a choice).
  virtual bool CrossButtonWhenShown() const = 0;
};

}  // namespace game

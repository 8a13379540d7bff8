// The freezing mode: the mixed bowl goes into the freezer chosen in the freezer picker. The
// player opens the door, drags the bowl in, presses On, waits ten seconds under the timer (and
// one more), presses Off; the character leaves and the mode cheers. Next leads on through the
// loading object, whose next object is the scene's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/mode_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/easing.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class FreezingMode_F_Live : public ModeController<FreezingMode_F_Live> {
  ENGINE_CLASS(FreezingMode_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;

  Objects DragItems;               // 0 the bowl (tweens "Move_BowlInFreezer", "Scale_BowlInFreezer")
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;   // 0 the freezer's inside
  Objects MainBowl_Ingredients;    // the bowl's layers 0 to 3; 1 the mixture
  engine::ObjectRef CurrentDragItem_Pivot;
  Objects ItemsFaded_Indications;  // hints: 0 bowl, 1 freezer, 2 On, 3 Off
  engine::ObjectRef Freezer;       // the freezer's body
  Objects FreezerObjects;          // 0 the door (tween "Open_FreezerDoor"), 1 On, 2 Off
  std::vector<engine::SpriteRef> Fruits_MixingAnims;  // mixture per fruit
  engine::ObjectRef Timer, ClockTimer;  // the clock has tween "MoveIn_ClockTimer"
  engine::ObjectRef Character;          // tween "MoveOff_Character"
  engine::ObjectRef IceCreamBowl, IceCreamBowl_FrontImage;
  engine::ObjectRef LoadingObj;
  Objects Items;                        // not used
  engine::ObjectRef MainBowl, ProgressBarObj;  // not used

  void OnStart() override;

  void FreezerDoor_ButtonClicked();
  void Item_1_Dragged();
  void Enable_FreezerOnButton();
  void Freezer_OnButtonClicked();
  void SetTimeDelay_Freezing();  // starts the freezing wait, as On does
  void Enable_FreezerOffButton();
  void Freezer_OffButtonClicked();
  void NextButtonClicked();


  void SetBowlLayerOrders(std::initializer_list<int> orders);  // MainBowl_Ingredients 0 to 3
  engine::GameObject* Hint(int i) const;                       // ItemsFaded_Indications[i]

 private:
  engine::GameObject* FreezerPart(int i) const;  // FreezerObjects[i]
  engine::Routine Freeze();
};

}  // namespace game

// The freezing mode: the mixed bowl goes into the freezer chosen in the freezer picker. The
// player opens the door, drags the bowl in, presses On, waits ten seconds under the timer (and
// one more), presses Off; the character leaves and the mode cheers. Next leads on through the
// loading object, whose next object is the scene's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/easing.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class FreezingMode_F_Live : public engine::Behaviour {
  ENGINE_CLASS(FreezingMode_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;

  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<FreezingMode_F_Live> instance;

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

  void OnCreated() override { instance = this; }
  void OnStart() override;

  void FreezerDoor_ButtonClicked();
  void Item_1_Dragged();
  void Enable_FreezerOnButton();
  void Freezer_OnButtonClicked();
  void SetTimeDelay_Freezing();  // starts the freezing wait, as On does
  void Enable_FreezerOffButton();
  void Freezer_OffButtonClicked();
  void NextButtonClicked();

  // The factory's tween routines, completing on this mode; the mode itself does not use them.
  void RotateGameObject_At_ZAxis(engine::GameObject* object, float z_degrees, float time, float delay,
                                 engine::Ease ease, std::string_view next);
  void ScaleGameObject(engine::GameObject* object, float x, float y, float time, float delay, engine::Ease ease,
                       std::string_view next);

  void SetBowlLayerOrders(std::initializer_list<int> orders);  // MainBowl_Ingredients 0 to 3
  engine::GameObject* Hint(int i) const;                       // ItemsFaded_Indications[i]

 private:
  engine::GameObject* FreezerPart(int i) const;  // FreezerObjects[i]
  engine::Routine Freeze();
};

}  // namespace game

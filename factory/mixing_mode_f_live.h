// The mixing mode, first making step of the factory: the player drags a milk bottle, two eggs,
// a bowl of the fruit chosen in the fruit popup and a mixer into the big bowl, one by one, then
// holds the chosen beater to stir. When the bowl's animation ends under the beater the table
// is cleared and the bowl moves on to the next mode; Next opens the loading bar.
//
// Its steps are chained by the ends of its own rotations, by scene tweens and buttons, and by
// animation events through the relay; each method below is named after what calls it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation.h"
#include "frame/mode_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/easing.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class MixingMode_F_Live : public ModeController<MixingMode_F_Live> {
  ENGINE_CLASS(MixingMode_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;

  Objects DragItems;                    // 0 milk, 1 first egg, 2 second egg, 3 fruit bowl, 4 mixer
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;        // 0: the drop zone of all five
  engine::ObjectRef CurrentDragItem_Pivot;
  Objects ItemsFaded_Indications;       // the hint on each drag item
  engine::ObjectRef MainBowlIndication;
  Objects Items;                        // groups: 0 milk, 3 fruit bowl, 4 mixer
  engine::ComponentRef<engine::Animator> MainBowl;
  engine::ComponentRef<engine::SpriteRenderer> IceCreamBowl, IceCreamBowl_FrontImage;
  Objects MainBowl_Ingredients;         // 0 milk layer, 4 fruit layer, 5 the mixer in the bowl
  std::vector<engine::ComponentRef<engine::ParticleSystem>> Particles_DragItems;  // 0 milk stream
  Objects EggBroken_Objects;            // the cracked eggs
  engine::ObjectRef FruitBowl;
  engine::ObjectRef FruitSelection_Popup;
  std::vector<engine::SpriteRef> FruitItems_Sprites;  // by fruit number - 1
  Objects SingleFruits_OBJS;                          // by fruit number - 1
  Objects Beater_OBJS;                  // 0 group, 1 body, 2 blade, 3 hint
  engine::ObjectRef Salt, WaterJug;
  engine::ObjectRef LoadingBarObj;
  engine::ObjectRef ItemSelection_Beater;

  void OnStart() override;

  // Deliveries, from the drag.
  void ItemDelivered(int k);  // item k (0..4) is in the bowl
  void Item_1_Dragged();
  void Item_2_Dragged();
  void Item_3_Dragged();
  void Item_4_Dragged();
  void Item_5_Dragged();

  // Milk.
  void PlayAnimations_Item1();
  void MilkInMainBowl_Scaled();
  void MoveOutsideScreen_Item1();
  void SetActiveTrue_Item2();

  // Eggs.
  void PlayAnimation_EggBroken1();
  void PlayAnimation_EggBroken2();
  void SetActiveTrue_BrokenEgg1();
  void SetActiveTrue_BrokenEgg2();
  void BrokenEgg1_ButtonClicked();
  void BrokenEgg2_ButtonClicked();

  // Fruit.
  void FruitBowl_ButtonClicked();
  void CurrentFruitSelected(int index);  // 0-based, from the fruit-bowl picker
  void PlayAnimations_Item3();
  void RotateFruitBowlAgain();
  void SetParentOf_SingleFruits();
  void FruitAnimationCompleted();
  void Hide_DragItem4();
  void SetActiveTrue_Item5();
  void SetFalse_AllSingleFruits_OBJS();

  // Stirring and the end.
  void FruitMixerAnimationCompleted();
  void SetCurrentBeater_ForMixingMode();
  void SetActiveTrue_BeaterSelected();
  void BeaterButtonClicked();
  void BeaterButton_NotClicked(int type);  // `type` is not used
  void MixingGameplay_Completed();
  void NextButtonClicked();
  void StartFreezing_Gameplay() {}


 private:
  engine::GameObject* DragItem(int k) const;
  engine::GameObject* Ingredient(int k) const;
  engine::GameObject* Beater(int k) const;
  engine::GameObject* ChosenSingleFruit() const;  // SingleFruits_OBJS[fruit - 1]
  std::string BowlState() const;                  // "MainBowlAnimation_Fruit" + fruit number
  void PlaceInBowl(int k);                        // items 0 to 3
  void PlayEggAnimation(int egg);
  void SwapToCrackedEgg(int egg);
  void OpenCrackedEgg(int egg);
  void PlayBowlAnimation();

  bool stirring_ = false;  // the beater has started the bowl's animation and it has not ended
};

}  // namespace game

// The fruit popup of the mixing stage: the player picks one of six fruits from two racks, the
// racks slide out, the fruit is shown and named, the knife slides in; dragged onto the fruit,
// the knife plays that fruit's cutting animation, whose strokes make the pieces fly apart.
// Then the fruit and the knife leave and Next opens the fruit-bowl picker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/sound_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

namespace game {

struct FruitCut;

class FruitsSelection_F_Live : public engine::Behaviour {
  ENGINE_CLASS(FruitsSelection_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;

  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<FruitsSelection_F_Live> instance;

  Objects Items;                      // the six fruit buttons on the racks, by fruit number - 1
  Objects Items_Indications;          // the hint on each fruit button
  Objects FruitRacks;                 // 0 left, 1 right
  Objects Fruits;                     // the six cuttable fruits, each with a FruitCuttingScript
  engine::ObjectRef CurrentFruitObj;  // the fruit being cut, set when one is chosen
  Objects Knife_Objs;                 // 0 the knife group, 1 the knife
  std::vector<std::string> FruitAnimations_Names;  // the knife's cutting state for each fruit
  Objects DragItems;                  // 0 the knife
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;      // 0 the cutting zone
  engine::ObjectRef CurrentDragItem_Pivot;
  Objects ItemsFaded_Indications;     // 0 the knife's hint, 1 the cutting zone's
  std::vector<engine::ComponentRef<engine::ParticleSystem>> Main_Particles;  // 0 stars
  CueBank Sounds;  // 0 to 5 the fruits' names, 6 the cut, 8 "use the knife", 9 the finish
  engine::ObjectRef NextButton;
  engine::ObjectRef FruitBowlSelection_Mode;
  engine::ObjectRef Title;  // "Pick a fruit!": only while a fruit can be picked, not while cutting

  void OnCreated() override { instance = this; }
  void OnStart() override;

  // Opening.
  void SetEnabledFalse_FruitItemsAnimation();
  void SetEnableFalse_AllFruitsItems();
  void Activate_FirstFruit_ForCutting() { ActivateFruit(0); }
  void Activate_SecondFruit_ForCutting() { ActivateFruit(1); }
  void Activate_ThirdFruit_ForCutting() { ActivateFruit(2); }
  void Activate_FourthFruit_ForCutting() { ActivateFruit(3); }
  void Activate_FifthFruit_ForCutting() { ActivateFruit(4); }
  void Activate_SixthFruit_ForCutting() { ActivateFruit(5); }
  void SetActiveTrue_AllFruitsButtons();
  void MoveIn_FruitRacks();

  // The fruit button `n` (1-based) was tapped; false when there is no such fruit.
  bool FruitChosen(int n);

  // The knife.
  void AddDragScript_Knife();
  void Item_1_Dragged();
  void Cut(const FruitCut& cut);  // one stroke's event
  void FruitsSelection_KnifeAnimationCompleted();

  // The end, and extras the scene calls.
  void ShowNextButton();
  void NextButton_FruitPopupClicked();
  void PlayStarParticles();
  void PlaySound_UseKnife();
  void SetEnabledFalse_FruitItems_OkButtons() {}

 private:
  void ActivateFruit(int i);
  void MoveOutRacks();
  engine::Routine SayFruitName(int n);
};

}  // namespace game

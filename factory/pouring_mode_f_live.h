// The pouring mode: the mixed bowl and a cut sugar pack go into the ice-cream machine, the
// machine churns for ten seconds while the phone buzzes, then the player picks a cone (and
// maybe a flavour) and pulls the handle to fill the cone. Next leads on to the decoration.
//
// The steps are chained by the mode's own tweens, the scene's tweens and buttons, and the
// bowl's and pack's animation events (through the relay). Their code is split by what they
// handle: pouring_ingredient_steps.cpp (bowl and sugar pack), pouring_machine_steps.cpp.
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

class PouringMode_F_Live : public ModeController<PouringMode_F_Live> {
  ENGINE_CLASS(PouringMode_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sprites = std::vector<engine::SpriteRef>;
  using Colors = std::vector<engine::Color>;

  Objects DragItems;               // 0 the bowl (animator, tween "MoveBowlIOut_PouringMode"), 1 the sugar pack
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;   // 0 the machine's inlet, where both items drop
  engine::ObjectRef CurrentDragItem_Pivot;
  Objects ItemsFaded_Indications;  // hints: 0 bowl, 1 inlet, 2 pack, 3 On, 4 Off, 5 handle
  Objects MainBowl_Objects;        // the bowl's layers; 1 the mixture, 3 hidden while held
  Objects Item1_Objects;           // pack parts: 1 cutting animation, 2 scissors, 3 hidden while held,
                                   // 4 the scissors' hint, 5 the pack's front
  Objects SugarCube_Objs;          // six falling cubes, shown in pairs
  Objects ConeMachine_Objects;     // 0 machine, 1 On, 7 cream, 8 flavour rack, 9 Off, 10 cover,
                                   // 11 flavour button
  Objects Cone_Objects;            // 1 cone back, 3 cone front, 4 the ice cream flowing in
  Objects MachineHandle_Objects;   // 1 the handle button, 2 the pulled handle
  Sprites Fruits_MixingAnims, MachineRackFlavour_Sprites, FruitCream_Sprites;  // per fruit
  Colors Fruits_ConeIceCreamAnim_Colors, Flavours_ConeIceCream_Anim_Colors;   // flowing tint
  Sprites ConeSprites, ConeFront_Sprites;                                     // per cone
  engine::ObjectRef ConeSelection, FlavourSelection;  // the two popups
  engine::ObjectRef Timer_ConeMachine, ClockTimer;
  engine::ObjectRef IceCreamBowl, IceCreamBowl_FrontImage;
  engine::ObjectRef LoadingObj;
  Objects Items;                   // not used
  engine::ObjectRef MainBowl;      // not used

  void OnStart() override;

  // The bowl.
  void Item_1_Dragged();
  void PlayAnimations_Item1();
  void MixingAnimCompleted_PouringMode();
  void MoveOutsideScreen_Item1();
  // The sugar pack.
  void Enabled_ScissorButton();
  void ScissorButtonClicked();
  void PlayAnimation_SugarPackCut();
  void ScissorAnimCompleted_PouringSugar();
  void SetActiveTrue_Item1();
  void Item_2_Dragged();
  void Animate_Item1();
  void Rotate_Item1();
  void Animate_SugarCubes();
  void MoveOutside_Item1();
  void Enable_OnButton();
  // The machine.
  void OnButtonClicked();
  void SetTimeDelay_ConeMixixing();
  void Enable_OffButton();
  void OffButtonClicked();
  void CoverButtonClicked_ConeMachine();
  void EnableOnButton_MachineHandle();
  void OnButtonClicked_MachineHandle();
  void EnableButton_FlavourSelection();
  void DisableButton_FlavourSelection();
  void FlavourSelectionButtonClicked();
  void NextButtonClicked_PouringMode();
  // The cone items' choice (1-based cone number).
  void CurrentConeSelected(int index);


  // Draw orders the drag and the steps give the bowl's four layers and the pack with its front.
  void SetBowlLayerOrders(std::initializer_list<int> orders);
  void SetPackOrders(int pack, int front);

  engine::GameObject* Bowl() const;
  engine::GameObject* Pack() const;
  engine::GameObject* Hint(int i) const;  // ItemsFaded_Indications[i]

 private:
  engine::GameObject* MachinePart(int i) const;  // ConeMachine_Objects[i]
  engine::GameObject* PackPart(int i) const;     // Item1_Objects[i]
  void MovePack(engine::Vec2 to, float delay, std::string_view next);
  void ShowCubes(int first, int last, bool shown);
  engine::Routine DropSugarCubes();
  engine::Routine Buzz();
  engine::Routine Churn();
};

}  // namespace game

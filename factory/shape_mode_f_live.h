// The shape mode: the mixed bowl is dragged onto the pan of the shape chosen in the shapes
// picker (1 round, 2 heart, 3 star); it tips, the mixture streams out in the fruit's colour and
// the shaped mixture grows in the pan. Next leads on, through the loading object, to the
// factory's Modes[5] (baking), which goes on with the same shape.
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

class ShapeMode_F_Live : public ModeController<ShapeMode_F_Live> {
  ENGINE_CLASS(ShapeMode_F_Live)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sprites = std::vector<engine::SpriteRef>;

  engine::ObjectRef MainBowl;      // the dragged bowl; animator with the pouring animation
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;   // 0 the pan
  engine::ObjectRef CurrentDragItem_Pivot;
  Objects ItemsFaded_Indications;  // 0 the bowl's hint
  Objects MainBowl_Objects;        // layers 0 to 3 (1 the mixture, 3 hidden while lifted),
                                   // 4 the pour's particles, 5 the stream (tinted)
  Objects ShapeBowl_Objects;       // the pan: 0 back, 1 front, 2 round, 3 heart, 4 star mixture
                                   // (each with tween "Scale_ShapeInBowl")
  Sprites Fruits_MixingAnims;      // mixture per fruit
  Sprites BowlShapes, BowlShapes_Fronts;  // pan back and front per shape
  Sprites RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures;  // per fruit
  std::vector<engine::Color> MixtureAnim_Colors;  // stream tint per fruit
  engine::ObjectRef NextButton;
  engine::ObjectRef LoadingObj;

  void OnStart() override;

  void SetCurrentFruit_MixingAnim();
  void SetCurrent_BowlShape();
  void SetCurrent_ShapeMixture();
  void Item_1_Dragged();
  void PlayAnimations_Item1();
  void ScaleShapeMixture();
  void MixingAnimCompleted_ShapeMode();
  void MoveOutsideScreen_Item1();
  void NextButtonClicked();


  void SetBowlLayerOrders(std::initializer_list<int> orders);  // MainBowl_Objects 0 to 3
  engine::GameObject* BowlPart(int i) const;                   // MainBowl_Objects[i]
  engine::GameObject* Hint() const;                            // ItemsFaded_Indications[0]
  int shape() const { return shape_; }                         // 1-based, as read at the start

 private:
  engine::GameObject* PanPart(int i) const;  // ShapeBowl_Objects[i]
  int shape_ = 1;
};

// The shape this run's pan takes: the shapes picker's choice, or, when no shape was chosen in
// this run, the saved choice of an earlier one (1-based either way).
int CurrentShape(engine::World& world);

}  // namespace game

// The drag of the shape mode's bowl: known by its name `DragItems_Name`[0], dropped onto the pan
// `DragItem_TargetOjects`[0], delivered once (`Item_1_Dragged`).
#pragma once

#include "frame/drag.h"

namespace game {

class ShapeMode_Drag_F_Live : public FactoryModeDrag<ShapeMode_Drag_F_Live> {
  ENGINE_CLASS(ShapeMode_Drag_F_Live)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void ShowHints(int k, bool dragging) override;
  void SetDrawOrder(int order) override;
};

}  // namespace game

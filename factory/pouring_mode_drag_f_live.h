// The drag of the pouring mode's bowl and sugar pack: each is known by its name in the
// controller's `DragItems_Name`, both drop into the machine's inlet `DragItem_TargetOjects`[0],
// and each is delivered once (`Item_1_Dragged` for the bowl, `Item_2_Dragged` for the pack).
#pragma once

#include "frame/drag.h"

namespace game {

class PouringMode_Drag_F_Live : public FactoryModeDrag<PouringMode_Drag_F_Live> {
  ENGINE_CLASS(PouringMode_Drag_F_Live)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void ShowHints(int k, bool dragging) override;
  void SetDrawOrder(int order) override;
};

}  // namespace game

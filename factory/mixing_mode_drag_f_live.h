// The drag of the mixing mode's five items: each is known by its name in the controller's
// `DragItems_Name`, all five drop into the bowl's zone `DragItem_TargetOjects`[0], and each is
// delivered once (the flags `Item_1_Dragged` to `Item_5_Dragged`).
#pragma once

#include "frame/drag.h"

namespace game {

class MixingMode_Drag_F_Live : public FactoryModeDrag<MixingMode_Drag_F_Live> {
  ENGINE_CLASS(MixingMode_Drag_F_Live)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void ShowHints(int k, bool dragging) override;
  void SetDrawOrder(int order) override;
};

}  // namespace game

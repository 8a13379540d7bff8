// The drags of the cake modes: each moves its mode's one tool, with the rules its mode gives.
#pragma once

#include "cake/baking_mode_cake_making.h"
#include "cake/cake_cream_mode.h"
#include "cake/cake_cutting_mode.h"
#include "cake/cake_topping_mode.h"
#include "frame/drag.h"

namespace game {

// Connects a drag to its mode through the mode's static `instance`, looked up again on each call,
// so a mode that has gone is simply skipped.
template <class Self, class Mode>
class CakeModeDrag : public FactoryModeDrag<Self> {
 protected:
  // False both when the mode does not exist and when its lists name no tool.
  bool Rules(DragRules& rules) override {
    const Mode* mode = Mode::instance;
    return mode && mode->FillDragRules(rules);
  }
  // The item number is ignored because these modes have just one tool.
  void Delivered(int) override {
    if (Mode* mode = Mode::instance) mode->Item_1_Dragged();
  }
  void ShowHints(int, bool dragging) override {
    if (Mode* mode = Mode::instance) mode->ShowDragHints(dragging);
  }
  // FillDragRules gives 1 as the raised order and 0 as the rest order, so the number only says
  // held or not: 1 becomes SetToolOrders(true), 0 becomes SetToolOrders(false).
  void SetDrawOrder(int order) override {
    if (Mode* mode = Mode::instance) mode->SetToolOrders(order != 0);
  }
};

class BakingModeDrag_CakeMaking : public CakeModeDrag<BakingModeDrag_CakeMaking, BakingMode_CakeMaking> {
  ENGINE_CLASS(BakingModeDrag_CakeMaking)
};
class CakeCuttingMode_DragScript : public CakeModeDrag<CakeCuttingMode_DragScript, CakeCuttingMode> {
  ENGINE_CLASS(CakeCuttingMode_DragScript)
};
class CakeCreamMode_DragScript : public CakeModeDrag<CakeCreamMode_DragScript, CakeCreamMode> {
  ENGINE_CLASS(CakeCreamMode_DragScript)
};
class CakeToppingMode_DragScript : public CakeModeDrag<CakeToppingMode_DragScript, CakeToppingMode> {
  ENGINE_CLASS(CakeToppingMode_DragScript)
};

}  // namespace game

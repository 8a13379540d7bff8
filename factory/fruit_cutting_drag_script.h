// The knife's drag in the fruit popup, added to the knife when the scene asks for it. The knife
// is delivered once per drag onto the cutting zone; the drag then goes, the collider stays, and
// a later fruit gets a fresh drag.
#pragma once

#include "frame/drag.h"

namespace game {

class FruitCutting_DragScript : public FactoryModeDrag<FruitCutting_DragScript> {
  ENGINE_CLASS(FruitCutting_DragScript)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void ShowHints(int k, bool dragging) override;
  void SetDrawOrder(int) override {}  // the knife keeps its draw order

 private:
  // The guard reads Knife_FruitCutting_Dragged but a delivery must not set it: the next drag
  // given to the knife has to be able to deliver again.
  bool guard_ = false;
};

}  // namespace game

// The pancake scale: the same weighing as the ice-cream one, without a trolley to dress or a
// skip. Its tag prints in front of the scale and settles behind the counter's things.
#pragma once

#include "supermarket/weighing_mode.h"

namespace game {

class PanCake_WeightMode : public WeighingMode {
  ENGINE_CLASS(PanCake_WeightMode)
 public:
  static inline PanCake_WeightMode* instance = nullptr;
  engine::ObjectRef NextButton_WeightModePanCake;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;

  void PlayTagSound_PanCake();
  void NextButtonClicked_WeightModePanCake();

 protected:
  ShoppingManager* Manager() const override;
  const engine::ClassInfo& ReturnDrag() const override;
  int TagOrderPrinting() const override { return 102; }
  int TagOrderPrinted() const override { return 21; }
  float BasketShake() const override { return 15; }
  void AllWeighed() override;
  void TagPrinted() override;
};

class PanCake_ScoreScript : public ScoreScript {
  ENGINE_CLASS(PanCake_ScoreScript)
 protected:
  WeighingMode* Owner() const override { return PanCake_WeightMode::instance; }
};

class PanCake_WeightModeDrag : public WeighingShelfDrag {
  ENGINE_CLASS(PanCake_WeightModeDrag)
 protected:
  WeighingMode* Mode() const override { return PanCake_WeightMode::instance; }
};

class PanCake_WeightModeDrag2 : public WeighingReturnDrag {
  ENGINE_CLASS(PanCake_WeightModeDrag2)
 protected:
  WeighingMode* Mode() const override { return PanCake_WeightMode::instance; }
};

class PanCakeWeight_CollisionScript : public WeighingTrolleyTrigger {
  ENGINE_CLASS(PanCakeWeight_CollisionScript)
 protected:
  WeighingMode* Mode() const override { return PanCake_WeightMode::instance; }
};

}  // namespace game

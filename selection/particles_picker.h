// Pickers that play a sparkle of the chosen variant's own (the cake cream, the trolley) instead
// of one shared effect.
#pragma once

#include <vector>

#include "selection/item_picker.h"

namespace game {

class ParticlesPicker : public ItemPicker {
  ENGINE_CLASS(ParticlesPicker)
 public:
  std::vector<engine::ObjectRef> MainItems;
  std::vector<engine::ComponentRef<engine::ParticleSystem>> Particles;  // variant k at k - 1

 protected:
  using ItemPicker::ItemPicker;
  const std::vector<engine::ObjectRef>& Variants() const override { return MainItems; }
  void PlayChoiceEffect(int type) override;
  void ShowChoice(int) override {}  // the sparkle is the whole showing
};

}  // namespace game

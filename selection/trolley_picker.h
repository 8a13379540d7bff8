// The trolley picker of the ice-cream supermarket: three trolleys, each choice dressing the
// shelves' trolley at once; Next brings the customer and the trolley back to the shelves.
#pragma once

#include "selection/particles_picker.h"

namespace game {

class ItemSelection_Trolly : public ParticlesPicker {
  ENGINE_CLASS(ItemSelection_Trolly)
 public:
  ItemSelection_Trolly();

 protected:
  void ShowChoice(int type) override;
  void LeadOn() override;
};

}  // namespace game

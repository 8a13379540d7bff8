// The flavour popup of the pouring mode, and its flavours (never locked). A flavour changes
// the cream in the machine and the colour the ice cream flows in, and makes the decoration
// show that flavour's cream.
#pragma once

#include <vector>

#include "factory/pouring_selection_popup.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class FlavourSelection_F_Live : public PouringSelectionPopup {
  ENGINE_CLASS(FlavourSelection_F_Live)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<FlavourSelection_F_Live> instance;

  std::vector<engine::SpriteRef> Flavours_Sprites;      // the machine's cream per flavour
  // The wall shelf per flavour, which shows what the flavour is made of beside its cream; left
  // as the fruit's shelf when the scene gives none.
  std::vector<engine::SpriteRef> FlavourRack_Sprites;
  std::vector<engine::Color> ConeIceCream_Anim_Colors;  // not used

  void OnCreated() override { instance = this; }

 protected:
  bool CrossButtonWhenShown() const override { return true; }
};

class Flavour_ItemSelection_F_Live : public engine::Behaviour {
  ENGINE_CLASS(Flavour_ItemSelection_F_Live)
 public:
  int index = 1;  // 1-based flavour number

  void ItemSelected();
  void ItemSelected_Effect();  // every flavour dimmed but this one
};

}  // namespace game

// The pickers whose showcase plays a named animation for the chosen variant: the bowl, the
// beater, the shape and the cake tray.
#pragma once

#include <array>
#include <vector>

#include "selection/item_picker.h"

namespace game {

class AnimatedPicker : public ItemPicker {
  ENGINE_CLASS(AnimatedPicker)
 public:
  using States = std::array<const char*, 3>;  // the showcase's animation for variants 1, 2, 3

  std::vector<engine::ObjectRef> MainItems;
  engine::ComponentRef<engine::ParticleSystem> Particle;      // played on every choice
  engine::ComponentRef<engine::Animator> ItemSelection_Obj;   // the showcase
  engine::ObjectRef NextMode;                                 // where the bowl and shape panels lead

 protected:
  AnimatedPicker(const PickerKeys& keys, const States& states) : ItemPicker(keys), states_(states) {}
  const std::vector<engine::ObjectRef>& Variants() const override { return MainItems; }
  void PlayChoiceEffect(int) override { Particle->Play(); }
  void ShowChoice(int type) override;

 private:
  const States& states_;
};

// The mixing bowl.
class ItemSelection_IceCreamMaking_F_Live : public AnimatedPicker {
  ENGINE_CLASS(ItemSelection_IceCreamMaking_F_Live)
 public:
  ItemSelection_IceCreamMaking_F_Live();

 protected:
  void LeadOn() override { HidePanelAndShow(NextMode.get()); }
};

// The beater: Next hands the chosen beater to the mixing mode.
class ItemSelection_BeaterNew_F_Live : public AnimatedPicker {
  ENGINE_CLASS(ItemSelection_BeaterNew_F_Live)
 public:
  ItemSelection_BeaterNew_F_Live();

 protected:
  void LeadOn() override;
};

// The ice-cream shape, which is also the shape of the cake.
class ItemSelection_Shapes_F_Live : public AnimatedPicker {
  ENGINE_CLASS(ItemSelection_Shapes_F_Live)
 public:
  ItemSelection_Shapes_F_Live();

 protected:
  void LeadOn() override { HidePanelAndShow(NextMode.get()); }
};

// The cake tray: Next goes through the loading bar to the cake cutting mode.
class ItemSelection_Tray_F_Live : public AnimatedPicker {
  ENGINE_CLASS(ItemSelection_Tray_F_Live)
 public:
  engine::ObjectRef LoadingObj;
  ItemSelection_Tray_F_Live();

 protected:
  void LeadOn() override;
};

}  // namespace game

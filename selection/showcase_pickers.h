// The showcase pickers of the beater and the freezer: a popup that scales in, shows the chosen
// variant's image on a large showcase item and scales out again on Next or when it is hidden.
#pragma once

#include <vector>

#include "selection/item_picker.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class ShowcasePicker : public ItemPicker {
  ENGINE_CLASS(ShowcasePicker)
 public:
  std::vector<engine::ObjectRef> Iconz_Objs;  // the variants
  std::vector<engine::ComponentRef<engine::ParticleSystem>> RewardIconzParticles_Objs;  // one per badge
  engine::ComponentRef<engine::ParticleSystem> Particle;
  engine::ObjectRef MainItem;                   // the showcase item
  std::vector<engine::SpriteRef> MainItem_Sprites;
  engine::ObjectRef SelectionPopup;

  void OnCreated() override;  // the lock check, the saved choice on show, the popup scales in
  void OnHidden() override { PlayHideTweens(); }

 protected:
  using ItemPicker::ItemPicker;
  const std::vector<engine::ObjectRef>& Variants() const override { return Iconz_Objs; }
  const char* VariantsField() const override { return "Iconz_Objs"; }
  void PlayChoiceEffect(int) override { Particle->Play(); }
  void ShowChoice(int type) override;
  void UnlockEffect(int k) override;
  void LeadOn() override { PlayHideTweens(); }
  virtual void ShowSavedChoice(int saved) = 0;  // the 0-based choice read from the saved key

  // Shows sprites[index] of the list called `field` on `item`, when the list has it.
  void ShowOn(engine::GameObject* item, const std::vector<engine::SpriteRef>& sprites, int index,
              const char* field);

 private:
  void PlayHideTweens();
};

// The beater, sharing its keys with the beater panel of the mixing mode.
class ItemSelection_Beater_F_Live : public ShowcasePicker {
  ENGINE_CLASS(ItemSelection_Beater_F_Live)
 public:
  ItemSelection_Beater_F_Live();

 protected:
  void ShowSavedChoice(int saved) override;
};

// The freezer, with a body and a door image.
class ItemSelection_Freezer_F_Live : public ShowcasePicker {
  ENGINE_CLASS(ItemSelection_Freezer_F_Live)
 public:
  engine::ObjectRef MainItemFront;
  std::vector<engine::SpriteRef> MainItemFront_Sprites;
  ItemSelection_Freezer_F_Live();

 protected:
  void ShowChoice(int type) override;
  void ShowSavedChoice(int saved) override;  // from the factory controller's freezer images
};

}  // namespace game

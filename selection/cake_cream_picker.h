// The cake cream picker: four creams over the baked cake of the chosen shape and flavour,
// standing on the chosen tray.
#pragma once

#include <vector>

#include "platform/engine/sprite_ref.h"
#include "selection/particles_picker.h"

namespace game {

class ItemSelection_CakeCream : public ParticlesPicker {
  ENGINE_CLASS(ItemSelection_CakeCream)
 public:
  engine::ObjectRef NextMode;
  std::vector<engine::ObjectRef> Cake_Objs;  // entry 1 shows the baked cake
  std::vector<engine::ObjectRef> Tray_Objs;  // entry 1 shows the tray
  std::vector<engine::SpriteRef> RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites;
  std::vector<engine::SpriteRef> TraySprites;

  ItemSelection_CakeCream();
  void OnCreated() override;  // the lock check, then the cake and its tray under the creams

 protected:
  void LeadOn() override { HidePanelAndShow(NextMode.get()); }

 private:
  void DrawCakeOnTray();
};

}  // namespace game

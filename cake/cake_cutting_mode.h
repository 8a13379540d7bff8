// The cake cutting mode: the baked cake of the chosen shape stands on the chosen tray; the knife
// dragged onto it plays the cutting animation of that shape, whose events slide two pieces
// away; when the knife is done, Next shows the cream picker (`NextMode`).
#pragma once

#include <vector>

#include "cake/cake_drag_mode.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class CakeCuttingMode : public CakeModeOf<CakeCuttingMode> {
  ENGINE_CLASS(CakeCuttingMode)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  Objects Items_Indications;  // [0] on the knife, [1] on the cake while the knife is held
  Objects Knife_Objs;         // [0] the knife's sprite with its cutting animator
  Objects Cake_Objs;          // [0] the group, [1] the whole cake, [2] piece 1, [3] piece 2
  Sprites RoundBakedCakeFull_Sprites, RoundBakedCake_1_Sprites, RoundBakedCake_2_Sprites;  // by fruit
  Sprites HeartBakedCakeFull_Sprites, HeartBakedCake_1_Sprites, HeartBakedCake_2_Sprites;
  Sprites StarBakedCakeFull_Sprites, StarBakedCake_1_Sprites, StarBakedCake_2_Sprites;
  Objects Tray_Objs;          // [1] the tray under the cake
  Sprites TraySprites;        // by the saved tray
  engine::ObjectRef NextMode;

  void OnStart() override;

  void Item_1_Dragged() override;
  void AnimateBakedCake_Down();
  void AnimateBakedCake_UP();
  void Animate_BakedCake_1();
  void Animate_BakedCake_2();
  void KnifeAnimationCompleted();
  void NextButtonClicked();

  void SetToolOrders(bool lifted) override;

 protected:
  const Objects& Hints() const override { return Items_Indications; }

 private:
  engine::GameObject* CakePart(int i) const;
  engine::GameObject* Knife() const;
  void ShowWholeCake(bool shown);  // the whole cake's picture, over its two halves
  int shape_ = 0;
};

}  // namespace game

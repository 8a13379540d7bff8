// The cake cream mode: the whole baked cake stands on the chosen tray with a piping cone of the
// chosen cream beside it; the cone dragged onto the cake disappears and the cream animation of
// the cake's shape pipes the cream on. Its last event shows Next, which leads on through the
// loading object to the factory's Modes[10] (the topping mode).
#pragma once

#include <vector>

#include "cake/cake_drag_mode.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class CakeCreamMode : public CakeModeOf<CakeCreamMode> {
  ENGINE_CLASS(CakeCreamMode)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  Objects Items_Indications;  // [0] on the cone, [1] on the cake while the cone is held
  Objects Cream_Objs;         // [0] the cone's sprite
  Sprites CreamCone_Sprites;  // the cone filled with each cream
  Objects Cake_Objs;          // [0] the whole cake
  Sprites RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites;  // by fruit
  Objects Tray_Objs;          // [1] the tray under the cake
  Sprites TraySprites;
  Objects Canvas_CreamAnim_Objs;  // [0] the animations' layer, [1] round, [2] heart, [3] star
  engine::ObjectRef LoadingObj;

  void OnStart() override;

  void Item_1_Dragged() override;
  void Set_CurrentCreamAimation();
  void CreamAnimationCompleted_CakeCreamMode();
  void NextButtonClicked();

  void SetToolOrders(bool lifted) override;

 protected:
  const Objects& Hints() const override { return Items_Indications; }

 private:
  engine::GameObject* Animation(int i) const;
  int shape_ = 0;
};

// Placed with the cream animations: when first shown, dresses the animation's cone and its
// decorations in the chosen cream.
class CreamAnimationsScript : public engine::Behaviour {
  ENGINE_CLASS(CreamAnimationsScript)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  engine::ObjectRef Canvas_CreamCone;
  std::vector<engine::ObjectRef> CakeTopping_Animations;
  Sprites ToppingCake_Color1Sprites, ToppingCake_Color2Sprites, ToppingCake_Color3Sprites,
      ToppingCake_Color4Sprites;  // the decorations in cream 0, 1, 2, 3

  void OnStart() override { SetAllSprites_CakeToppingAnimations(); }
  void SetAllSprites_CakeToppingAnimations();
};

}  // namespace game

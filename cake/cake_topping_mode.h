// The cake topping mode: the baked cake on the chosen tray carries decorations drawn in the
// chosen cream's colour; the topping tool dragged onto it plays its animation while the
// cream-covered cake fades in, the scene fades the decorations out and plays the final
// sparkles, and Next leads on through the loading object to the decoration (`CakeDecoration`).
#pragma once

#include <vector>

#include "cake/cake_drag_mode.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class CakeToppingMode : public CakeModeOf<CakeToppingMode> {
  ENGINE_CLASS(CakeToppingMode)
 public:
  using Sprites = std::vector<engine::SpriteRef>;
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  Objects Items_Indications;  // [0] on the tool, [1] on the cake while the tool is held
  Objects BakedCakeObjects;   // [1] the whole cake, [2] a second layer placed by shape
  engine::ObjectRef ToppingCake;  // the cream-covered cake, invisible until "ColorOn_ToppingCake"
  Objects CakeTopping_Animations; // the decorations, each with "ColorOff_ToppingAnimations"
  Sprites RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites;  // by fruit
  Sprites RoundToppingCake_Sprites, HeartToppingCake_Sprites, StarToppingCake_Sprites;        // by cream
  // The decorations of each shape in creams 0 to 3, one sprite per decoration.
  Sprites RoundCakeTopping_Color1Sprites, RoundCakeTopping_Color2Sprites, RoundCakeTopping_Color3Sprites,
      RoundCakeTopping_Color4Sprites;
  Sprites HeartCakeTopping_Color1Sprites, HeartCakeTopping_Color2Sprites, HeartCakeTopping_Color3Sprites,
      HeartCakeTopping_Color4Sprites;
  Sprites StarCakeTopping_Color1Sprites, StarCakeTopping_Color2Sprites, StarCakeTopping_Color3Sprites,
      StarCakeTopping_Color4Sprites;
  Objects Tray_Objs;          // [1] the tray under the cake
  Sprites TraySprites;
  Sparkles TaskParticles;     // [0], [1]: the mode's own final sparkles
  engine::ObjectRef LoadingObj;
  engine::ObjectRef CakeDecoration;

  void OnStart() override;

  void Item_1_Dragged() override;
  void ColorOff_ToppingAnimations();
  void PlayFinalParticles();
  void NextButtonClicked();
  void SetAllSprites_RoundCakeToppingAnimations() { DressDecorations(kRound); }
  void SetAllSprites_HeartCakeToppingAnimations() { DressDecorations(kHeart); }
  void SetAllSprites_StarCakeToppingAnimations() { DressDecorations(kStar); }

 protected:
  const Objects& Hints() const override { return Items_Indications; }

 private:
  static constexpr int kRound = 0, kHeart = 1, kStar = 2;
  void DressDecorations(int shape);
};

}  // namespace game

// The cake decoration: the cream-covered cake of the chosen shape and cream stands on the chosen
// tray; category buttons open popups of cream toppings and candies. A cream piles two cream
// layers on the cake and swings the topping machine in; candies are scattered on top. Once a
// cream and a candy are chosen, Next opens tap-to-eat, whose own Next ends the cake workshop
// and goes shopping ("09_IceCreamShopping").
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class CakeDecoration : public engine::Behaviour {
  ENGINE_CLASS(CakeDecoration)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sprites = std::vector<engine::SpriteRef>;
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<CakeDecoration> instance;
  static inline int CurrentCakeToppingSelected = 1;  // never changed
  static inline int CurrentTraySelected = 1;         // never changed; only logged

  Objects MainCategoryButtons;            // collider, attention tween, sprite, child 0 sprite
  Objects FadeImages_MainCategoryButtons; // a fade cover per button
  Objects SubCategoryPopups;              // the popup of each button
  Objects BakedCakeObjects;  // [1] the cream-covered cake, [2] and [3] cream layers, [4] candies
  Sprites RoundToppingCake_Sprites, HeartToppingCake_Sprites, StarToppingCake_Sprites;  // by cream
  Sprites CreamTopping_Sprites2, CreamTopping_Sprites;  // layers [2] and [3] by cream item
  Sprites Candies_Sprites;                              // by candy item
  Objects ToppingMachine;                               // [0] with "Move_/Scale_ToppingMachine"
  Objects Tray_Objs;                                    // [1] the tray under the cake
  Sprites TraySprites;
  Sparkles DecoreParticles;                             // the celebration's six sparkles
  engine::ObjectRef NextButton, TapToEat, LoadingObj;

  void OnCreated() override { instance = this; }
  void OnStart() override;

  void MainCategorySelection(int index);  // category button `index` (1-based) opens its popup
  void SetButtonsFalse_MainCategory();
  void SetSubcatoryPopupsFalse();
  void SetCurrentButtonTrue_MainCategory(int CurrentButtonIndex);  // 0-based
  void SetButtonsTrue_MainCategory();
  void ShowNextButton();
  void PlaySoundRadomly();
  void PlayDecorationParticles();
  void NextButtonClicked_DecorationMode();    // on to tap-to-eat
  void NextButtonClicked_2_DecorationMode();  // the end: shopping next
  void ShowAd() {}

  void PickCream(int number);    // cream topping `number` (1-based) on the cake
  void PickCandies(int number);  // candies `number` (1-based) on the cake

 private:
  void SetButtonLive(size_t i, bool live);
  engine::GameObject* CakePart(int i) const;
};

}  // namespace game

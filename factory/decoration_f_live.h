// The ice-cream decoration mode: the finished cone takes the chosen cone and cream, the player
// opens topping categories from a row of buttons and lays toppings on the cone; when every
// category has a pick, Next moves the cone to the middle for tap-to-eat, and the second Next
// ends the ice cream and starts the factory again.
#pragma once

#include <string>
#include <vector>

#include "frame/mode_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class Decoration_F_Live : public ModeController<Decoration_F_Live> {
  ENGINE_CLASS(Decoration_F_Live)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  // Cone layers by position in ConeObjects.
  static constexpr int kConeLayer = 0, kCreamLayer = 1, kChocolateLayer = 2, kSprinklesLayer = 3,
                       kFruitLayer = 4, kCandiesLayer = 5;

  engine::ObjectRef MainCategory_Obj;   // tween "MoveOutside_MainCategory"
  engine::ObjectRef SubCategory_Obj;    // tween "MoveOutside_SubCategoryCategory"
  engine::ObjectRef Cone_Obj;           // tween "MoveCone_ForTapToEat"
  std::vector<engine::ComponentRef<engine::BoxCollider>> MainCategoryButtons;  // tween "Attention" each
  std::vector<engine::ObjectRef> FadeImages_MainCategoryButtons;  // shown while a button is unavailable
  std::vector<engine::ObjectRef> SubCategoryPopups;               // same index as its button
  std::vector<engine::ComponentRef<engine::SpriteRenderer>> ConeObjects;  // see the layer numbers
  Sprites Cone_Sprites, Cream_Cone_Sprites, FruitCream_Cone_Sprites;
  Sprites Chocolates_Cone_Sprites, Sprinkles_Cone_Sprites, Candies_Cone_Sprites, Fruit_Cone_Sprites;
  engine::ObjectRef NextButton;
  engine::ObjectRef TapToEat;
  engine::ObjectRef IceCreamMaking_F_Live_Obj;  // the making objects, hidden while decorating
  engine::ObjectRef LoadingObj;

  void OnStart() override;

  void MainCategorySelection(int index);  // category button `index` (1-based) opens its popup
  void SetButtonsTrue_MainCategory();     // every category button available again
  void ShowNextButton();                  // Next once all four categories have a pick
  void PlayDecorationParticles();
  void NextButtonClicked_DecorationMode();    // on to tap-to-eat
  void NextButtonClicked_2_DecorationMode();  // the end: the factory starts again
  void ShowAd() {}

  // Shows cone layer `layer` with sprites[number - 1] and plays its "Animate" tween.
  void LayTopping(int layer, const Sprites& sprites, const std::string& sprites_name, int number);

 private:
  void SetCategoryAvailable(size_t i, bool available);
  // Gives cone layer `layer` the entry `i` of `sprites`; false (logged once) when either is missing.
  bool ShowOnLayer(int layer, const Sprites& sprites, const std::string& sprites_name, int i);
};

}  // namespace game

/*
 * Puts the image of one cake half on its own object whenever it is shown, choosing by the saved
 * shape and the current fruit.
 */
#include "cake/cut_cake_piece.h"

#include <string>

#include "cake/saved_cake_choices.h"
#include "factory/bowl_mode_steps.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/world.h"

namespace game {

void CutCakePiece::OnShown() {
  using P = CutCakePiece;
  struct ByShape {
    Sprites P::*sprites;
    const char* field;
  };
  // The rows stand in CakeShape order, because the saved shape number indexes them directly.
  static constexpr ByShape kShapes[kCakeShapes] = {
      {&P::Round_Sprites, "Round_Sprites"}, {&P::Heart_Sprites, "Heart_Sprites"}, {&P::Star_Sprites, "Star_Sprites"}};
  const ByShape& shape = kShapes[SavedCakeShape(world())];
  // The fruit number is 1-based and the list 0-based: saved shape 1 with fruit 3 shows
  // Heart_Sprites[2].
  ShowSpriteAt(&object(), this->*shape.sprites, GameManager_F_Live::FruitSelected_IceCreamMakng - 1,
               "CutCakePiece." + std::string(shape.field) + " on '" + object().Path() + "'");
}

ENGINE_DEFINE_CLASS(CutCakePiece, engine::Behaviour, c) {
  using P = CutCakePiece;
  c.Field("Round_Sprites", &P::Round_Sprites);
  c.Field("Heart_Sprites", &P::Heart_Sprites);
  c.Field("Star_Sprites", &P::Star_Sprites);
}

}  // namespace game

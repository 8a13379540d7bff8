// A half of the cut cake takes the saved shape and the chosen flavour each time it is shown, so
// the halves that slide back together are the ones the knife made.
#include "cake/cut_cake_piece.h"
#include "tests/cake/cake_mode_world.h"

namespace game::testing {
namespace {

using G = GameManager_F_Live;

class CutCake : public CakeModeTest {};

TEST_F(CutCake, AHalfIsDrawnInTheSavedShapeAndFlavourWhenShown) {
  struct Case {
    int shape, flavour;
    const char* sprite;
  };
  const Case cases[] = {
      {0, 1, "round_1"},
      {1, 2, "heart_2"},
      {2, 2, "star_2"},
      {7, 1, "round_1"},      // a shape the lists lack counts as the round cake
      {1, 9, "scene_Half"},  // a flavour the list lacks leaves the picture as it was
  };
  engine::GameObject& holder = Make("Holder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    prefs.SetInt("CurrentShapeSelected_IceCream", c.shape);
    G::FruitSelected_IceCreamMakng = c.flavour;
    engine::GameObject& half = Sprite(holder, "Half");
    half.SetActive(false);
    CutCakePiece& piece = half.AddBehaviour<CutCakePiece>();
    Bind(piece, {{"Round_Sprites", Ids("round", 2)}, {"Heart_Sprites", Ids("heart", 2)}, {"Star_Sprites", Ids("star", 2)}});
    half.SetActive(true);
    Frames(1);
    EXPECT_EQ(SpriteOf(&half), c.sprite);
    half.Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing

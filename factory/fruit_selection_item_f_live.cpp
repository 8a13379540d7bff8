/*
 * Hands a tap on a fruit button to the fruit popup and lets the popup decide whether the choice
 * counts.
 */
#include "factory/fruit_selection_item_f_live.h"

#include "factory/fruit_selection_f_live.h"

namespace game {

void Fruits_ItemSelection_F_Live::RewarVideoAdButtonClicked_FruitSelection() {
  FruitsSelection_F_Live* popup = FruitsSelection_F_Live::instance;
  // With no popup alive, or when FruitChosen returns false, the tap ends here and neither particle
  // effect plays.
  if (!popup || !popup->FruitChosen(index)) return;
  Particle1->Play();
  Particle2->Play();
}

ENGINE_DEFINE_CLASS(Fruits_ItemSelection_F_Live, engine::Behaviour, c) {
  using F = Fruits_ItemSelection_F_Live;
  c.Field("index", &F::index);
  c.Field("Particle1", &F::Particle1);
  c.Field("Particle2", &F::Particle2);
  c.Field("rewardIcons", &F::rewardIcons);
  c.Method("RewarVideoAdButtonClicked_FruitSelection", &F::RewarVideoAdButtonClicked_FruitSelection);
  c.Method("ItemSelected", &F::ItemSelected);
}

}  // namespace game

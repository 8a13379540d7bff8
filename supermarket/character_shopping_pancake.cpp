/*
 * Runs the one-rack pancake shopping on top of ShelfShopping. StartGameplay opens panel 1, and
 * each completed panel opens the next until the fourth sends the customer outside. The overrides
 * supply what differs here, such as the panel table, the customer's body and the tyres, while the
 * drag and trolley trigger classes find the mode through its class-wide instance.
 */
#include "supermarket/character_shopping_pancake.h"

#include "factory/mixing_object_steps.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"

namespace game {

using S = SoundController;

// Items 0 to 12 appear once each, matching the 13 entries of ItemsInTrolly, and the numbers behind
// them end at 9 for the ten icons. The last panel holds four items, the others three.
const std::array<ShelfShopping::Panel, 4>& CharacterShopping_PanCake::Panels() const {
  static const std::array<Panel, 4> panels = {{
      {{0, 1, 8}, 0, 2},
      {{2, 6, 7}, 3, 5},
      {{3, 4, 5}, 6, 8},
      {{9, 10, 11, 12}, 9, -1},
  }};
  return panels;
}

engine::GameObject* CharacterShopping_PanCake::CustomerBody() const {
  engine::GameObject* customer = CharacterObj.get();
  return customer ? customer->child(0) : nullptr;
}

std::vector<engine::GameObject*> CharacterShopping_PanCake::Tyres() const {
  std::vector<engine::GameObject*> tyres;
  for (int i : {0, 1}) tyres.push_back(EntryOf(*this, TrollyTyres, i));
  return tyres;
}

// One rack only: the fourth panel follows the third at once, so its opening takes the third's icons off.
void CharacterShopping_PanCake::ActiveItems_FourthPanel() {
  ShelfShopping::ActiveItems_FourthPanel();
  ScaleOffIcons(3);
}

void CharacterShopping_PanCake::PanelCompleted(int p) {
  // Indexed by p - 1, so panel 2 plays voice 4. There is no entry for panel 4, which is why the p
  // <= 3 test below must stay.
  static constexpr int kPanelVoice[] = {11, 4, 19};
  switch (p) {
    case 1: ActiveItems_SecondPanel(); break;
    case 2: ActiveItems_ThirdPanel(); break;
    case 3: ActiveItems_FourthPanel(); break;
    default:
      ScaleOffIcons(4);
      PlayFinalParticles();
      PlayShoppingSound(4);
      break;
  }
  // Runs for the last panel too, where it comes on top of the final particles.
  PlayCharcterAnimation_2();
  PlayNewParticles(2);
  if (p <= 3) {
    PlayCue(&S::VoiceSounds, kPanelVoice[p - 1]);
  } else {
    RestartSceneTween(SelectedItemsIcons_Obj.get(), "ScaleOff_IconsPanel");
    RestartSceneTween(CharacterObj.get(), "MoveCharacterOutside");
  }
}

// On the last panel she is already busy leaving the shelves.
void CharacterShopping_PanCake::WrongItem(int p) {
  if (p <= 3) PlayCharcterAnimation_3();
}

void CharacterShopping_PanCake::NextButtonClicked_CharacterShoppingPanCake() {
  SetShown(NextButton_CharacterShoppingPanCake.get(), false);
  // The tween belongs to the customer's object, not to the mode's own, so CharacterObj must be set
  // for the next mode to appear.
  RestartSceneTween(CharacterObj.get(), "ShowMode_NextMode");
}

ShelfShopping* CharacterShoppingDrag_PanCake::Shop() const { return CharacterShopping_PanCake::instance; }
ShelfShopping* CharacterShoppingPanCake_CollisionScript::Shop() const { return CharacterShopping_PanCake::instance; }

ENGINE_DEFINE_CLASS(CharacterShopping_PanCake, ShelfShopping, c) {
  using C = CharacterShopping_PanCake;
  c.Field("CharacterObj", &C::CharacterObj);
  c.Field("TrollyCollider_Obj", &C::TrollyCollider_Obj);
  c.List("TrollyTyres", &C::TrollyTyres, 2);
  c.Field("NextButton_CharacterShoppingPanCake", &C::NextButton_CharacterShoppingPanCake);
  c.List("ItemsInTrolly", &C::ItemsInTrolly, 13);
  c.List("SelectedItems_Icons", &C::SelectedItems_Icons, 10);
  c.Method("StartGameplay", &C::StartGameplay);
  c.Method("NextButtonClicked_CharacterShoppingPanCake", &C::NextButtonClicked_CharacterShoppingPanCake);
}
ENGINE_DEFINE_CLASS(CharacterShoppingDrag_PanCake, ShelfItemDrag, c) {}
ENGINE_DEFINE_CLASS(CharacterShoppingPanCake_CollisionScript, ShelfTrolleyTrigger, c) {}

}  // namespace game

/*
 * Stages the ice-cream shopping trip on top of ShelfShopping: the walk in, the trolley choice,
 * four panels of items over two racks, and the way out. Between the opening camera move and the
 * first panel, control passes through methods registered by name that start tweens or show
 * objects. From StartGameplay on, the panel hooks lead: PanelCompleted opens the next panel or
 * starts the next walk. The trolley picker reaches the live mode through instance, to redress the
 * trolley and to bring it back with the customer.
 */
#include "supermarket/character_shopping.h"

#include "ads/show_ad.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"
#include "supermarket/shopping_holders.h"
#include "frame/list_at.h"

namespace game {

using S = SoundController;

// The item numbers cover 0 to 18 once each, matching the 19 entries of ItemsInTrolly, and the
// numbers behind them run from 0 to 12, matching the 13 entries of SelectedItems_Icons. A changed
// row must keep both in step. The table is static, so the returned reference stays valid.
const std::array<ShelfShopping::Panel, 4>& CharacterShopping::Panels() const {
  static const std::array<Panel, 4> panels = {{
      {{1, 4, 5, 9}, 0, 3},
      {{0, 7, 8, 11}, 4, 7},
      {{2, 3, 6, 10}, 8, 11},
      {{12, 13, 14, 15, 16, 17, 18}, 12, -1},
  }};
  return panels;
}

engine::GameObject* CharacterShopping::Character(int i) const {
  return EntryOf(*this, Character_Objs, i);
}

engine::GameObject* CharacterShopping::Text(int i) const {
  return EntryOf(*this, TextsWithSounds, i);
}

engine::GameObject* CharacterShopping::CustomerBody() const { return Character(1); }

engine::GameObject* CharacterShopping::TrolleyShakeTarget() const {
  return EntryOf(*this, Trolly_Objs, 0);
}

std::vector<engine::GameObject*> CharacterShopping::Tyres() const {
  std::vector<engine::GameObject*> tyres;
  // Only entries 2 to 4 are tyres; the root, back and front are left out so that they do not spin.
  for (int i : {2, 3, 4}) tyres.push_back(EntryOf(*this, Trolly_Objs, i));
  return tyres;
}

void CharacterShopping::Begin() {
  PlayShoppingSound(1);
  RestartSceneTween(MyCamera.get(), "MoveCamera_DoorSide");
}

void CharacterShopping::MoveIn_Character() {
  RestartSceneTween(Character(0), "MoveIn_FirstTime");
  RestartSceneTween(Character(0), "ScaleIn_FirstTime");
  PlayCustomer(Character(1), "CharacterWalking_Anim3");
}

void CharacterShopping::StopCustomerAnimation_First() { SetAnimatorEnabled(Character(1), false); }

void CharacterShopping::MoveCamera_TowardsRack1() {
  RestartSceneTween(Character(3), "SetCharacterHead_OriginalRotation");
  RestartSceneTween(MyCamera.get(), "MoveCamera_Rack1");
}

void CharacterShopping::SetActiveTrue_TrollySelection() {
  // Hides the customer's root while the picker is up; the picker's LeadOn shows it again.
  SetShown(Character(0), false);
  SetShown(IceCream_TrollySelection.get(), true);
}

void CharacterShopping::StartGameplay() {
  OpenPanel(1);
  SetShown(Text(0), true);
}

void CharacterShopping::SetCurrentTrolly() { DressTrolley(world(), Trolly_Objs, "CharacterShopping.Trolly_Objs"); }

void CharacterShopping::PanelOpened(int p) {
  // The caption shown here is hidden again in PanelCompleted when the same panel is done, so both
  // places must use the same entry.
  if (p == 2) SetShown(Text(2), true);
}

void CharacterShopping::PanelCompleted(int p) {
  // Panels 1 and 2 open their successor straight away. Panel 3 does not, because the customer
  // still has to reach the second rack. Panel 4 falls to the default case and ends the shopping.
  switch (p) {
    case 1:
      ActiveItems_SecondPanel();
      PlayNewParticles(2);
      PlayCue(&S::VoiceSounds, 11);
      break;
    case 2:
      // The fruit caption belongs to the fruit: it does not linger over the sweets.
      SetShown(Text(2), false);
      ActiveItems_ThirdPanel();
      PlayNewParticles(2);
      PlayCue(&S::VoiceSounds, 4);
      break;
    case 3:
      // The walk to the second rack; its end opens the fourth panel (scene data).
      PlayNewParticles(2);
      PlayCue(&S::VoiceSounds, 19);
      RestartSceneTween(Character(0), "MoveCharacter_Rack2");
      RestartSceneTween(MyCamera.get(), "MoveCamera_Rack2");
      // No next panel opens in this step, so the finished panel's icons are taken off here.
      ScaleOffIcons(3);
      break;
    default:
      ScaleOffIcons(4);
      PlayNewParticles(3);
      PlayCue(&S::VoiceSounds, 19);
      RestartSceneTween(SelectedItemsIcons_Obj.get(), "ScaleOff_IconsPanel");
      RestartSceneTween(Character(0), "MoveCharacter_Outside");
      break;
  }
}

void CharacterShopping::WrongSelection_sound() { PlayShoppingSound(5); }

void CharacterShopping::Play_TyresRotation_Backwards() {
  for (engine::GameObject* tyre : Tyres()) RestartSceneTween(tyre, "RotateTyre_Backwards");
}

void CharacterShopping::GreatShoppingSound() { SetShown(Text(3), true); }

void CharacterShopping::WowGotEverythingSound() {
  // Plays only the voice and leaves the caption's visibility as it is, unlike GreatShoppingSound,
  // which shows its caption.
  if (engine::GameObject* popup = Text(4))
    if (engine::AudioSource* voice = popup->audio()) voice->Play();
}

void CharacterShopping::HideAll_Items() { ShowAll(SelectedItems_Icons, false); }

void CharacterShopping::NextButtonClicked_CharacterShopping() {
  InterstitialRequestOnNext(world());
  // Hidden at once, so a second tap cannot repeat the request or restart the tween.
  SetShown(NextButton_CharacterShopping.get(), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
}

ENGINE_DEFINE_CLASS(CharacterShopping, ShelfShopping, c) {
  using C = CharacterShopping;
  c.Field("MyCamera", &C::MyCamera);
  c.List("Character_Objs", &C::Character_Objs, 4);
  c.List("Trolly_Objs", &C::Trolly_Objs, 6);
  c.List("TextsWithSounds", &C::TextsWithSounds, 5);
  c.Field("NextButton_CharacterShopping", &C::NextButton_CharacterShopping);
  c.Field("IceCream_TrollySelection", &C::IceCream_TrollySelection);
  c.List("ItemsInTrolly", &C::ItemsInTrolly, 19);
  c.List("SelectedItems_Icons", &C::SelectedItems_Icons, 13);
  // Callers reach these methods by string, so a renamed method must keep its registered name.
  c.Method("MoveIn_Character", &C::MoveIn_Character);
  c.Method("StopCustomerAnimation_First", &C::StopCustomerAnimation_First);
  c.Method("MoveCamera_TowardsRack1", &C::MoveCamera_TowardsRack1);
  c.Method("SetActiveTrue_TrollySelection", &C::SetActiveTrue_TrollySelection);
  c.Method("StartGameplay", &C::StartGameplay);
  c.Method("SetCurrentTrolly", &C::SetCurrentTrolly);
  c.Method("WrongSelection_sound", &C::WrongSelection_sound);
  c.Method("Play_TyresRotation_Backwards", &C::Play_TyresRotation_Backwards);
  c.Method("GreatShoppingSound", &C::GreatShoppingSound);
  c.Method("WowGotEverythingSound", &C::WowGotEverythingSound);
  c.Method("HideAll_Items", &C::HideAll_Items);
  c.Method("NextButtonClicked_CharacterShopping", &C::NextButtonClicked_CharacterShopping);
}

}  // namespace game

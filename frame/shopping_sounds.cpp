/*
 * Plays the supermarket's cues from two lists, the manager's own and one lent by the weighing
 * mode, and registers the class tables through which fields and methods are found by name.
 */
#include "frame/shopping_sounds.h"

namespace game {

void ShoppingSoundManager::TagSound() {
  // The pointer stays null until the weighing mode sets it, and until then the tag sound is
  // skipped without a log entry.
  if (weighing_sounds) PlayCue(*weighing_sounds, 0, "weighing sounds");
}

void ShoppingSoundManager::PlayGotEverythingSound() { StartRoutine(GotEverythingLater()); }

engine::Routine ShoppingSoundManager::GotEverythingLater() {
  // The wait suspends only this routine, so the caller of PlayGotEverythingSound carries on at
  // once.
  co_await engine::WaitSeconds(1.5f);
  WEGotEverythingSound();
}

ENGINE_DEFINE_CLASS(ShoppingSoundManager, engine::Behaviour, c) {
  // The last argument is the list's minimum length. Perfect_sound plays index 22, so it must not
  // fall below 23.
  c.List("ShoppingSounds", &ShoppingSoundManager::ShoppingSounds, 24);
  c.Method("PlaySound_RottenItems", &ShoppingSoundManager::PlaySound_RottenItems);
  c.Method("PlaySound_PickItems", &ShoppingSoundManager::PlaySound_PickItems);
  c.Method("MoveSound", &ShoppingSoundManager::MoveSound);
  c.Method("WEGotEverythingSound", &ShoppingSoundManager::WEGotEverythingSound);
  c.Method("PlaceItCareffullySound", &ShoppingSoundManager::PlaceItCareffullySound);
  c.Method("GreatShoppingSound", &ShoppingSoundManager::GreatShoppingSound);
  c.Method("WrongSelection_sound", &ShoppingSoundManager::WrongSelection_sound);
  c.Method("ToolSound_sound", &ShoppingSoundManager::ToolSound_sound);
  c.Method("Perfect_sound", &ShoppingSoundManager::Perfect_sound);
  c.Method("TagSound", &ShoppingSoundManager::TagSound);
  c.Method("PlayGotEverythingSound", &ShoppingSoundManager::PlayGotEverythingSound);
}
ENGINE_DEFINE_CLASS(BgSoundController, engine::Behaviour, c) {
  // Registered although its body is empty, so that a lookup of this method name still finds one.
  c.Method("toggleSoundBtn", &BgSoundController::toggleSoundBtn);
}
ENGINE_DEFINE_CLASS(BgSoundController_F_Live, engine::Behaviour, c) {
  c.Method("toggleSoundBtn", &BgSoundController_F_Live::toggleSoundBtn);
}
ENGINE_DEFINE_CLASS(ShoppingSoundVoiceTextManager, engine::Behaviour, c) {}

}  // namespace game

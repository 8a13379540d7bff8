/*
 * Supplies the parts of the shared weighing that differ at the pancake scale: its manager, its
 * pan-to-trolley drag, and what follows a printed tag and the last weighing. The base class runs
 * the weighing and calls these overrides, while scene events reach it through the relays
 * registered at the bottom. Next then leaves the mode by restarting a scene tween.
 */
#include "supermarket/weighing_mode_pancake.h"

#include "factory/mixing_object_steps.h"
#include "frame/relays.h"
#include "frame/scene_tween_steps.h"
#include "supermarket/shopping_holders.h"

namespace game {

void PanCake_WeightMode::OnDestroyed() {
  // Clears the pointer only if it is still this object's, so a mode created before this one goes
  // away keeps its place.
  if (instance == this) instance = nullptr;
}

ShoppingManager* PanCake_WeightMode::Manager() const { return PanCakeShoppingManager::instance; }
const engine::ClassInfo& PanCake_WeightMode::ReturnDrag() const { return PanCake_WeightModeDrag2::StaticClass(); }

void PanCake_WeightMode::AllWeighed() {
  SetShown(NextButton_WeightModePanCake.get(), true);
  PlayFinalParticles();
}

// This scale has no check button to press: the printed tag itself lets the item go to the trolley.
void PanCake_WeightMode::TagPrinted() { AddDragAgain_CurrentDragItem(); }

void PanCake_WeightMode::PlayTagSound_PanCake() { PlayCue(Sounds, 0, "PanCake_WeightMode.Sounds"); }

void PanCake_WeightMode::NextButtonClicked_WeightModePanCake() {
  SetShown(NextButton_WeightModePanCake.get(), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
}

ENGINE_DEFINE_CLASS(PanCake_WeightMode, WeighingMode, c) {
  using W = PanCake_WeightMode;
  // The event names are not the method names: the first two lead to inherited methods, and the
  // second spells Pancake with a small c.
  RelayEvent(c, RelaySide::kSupermarket, "Set_WeightTagText_PanCake", &W::Set_WeightTagText);
  RelayEvent(c, RelaySide::kSupermarket, "WeightTag_AnimationCompleted_Pancake", &W::WeightTag_AnimationCompleted);
  RelayEvent(c, RelaySide::kSupermarket, "PlayTagSound_PanCake", &W::PlayTagSound_PanCake);
  c.Field("NextButton_WeightModePanCake", &W::NextButton_WeightModePanCake);
  c.Method("PlayTagSound_PanCake", &W::PlayTagSound_PanCake);
  c.Method("NextButtonClicked_WeightModePanCake", &W::NextButtonClicked_WeightModePanCake);
}
ENGINE_DEFINE_CLASS(PanCake_ScoreScript, ScoreScript, c) {}
ENGINE_DEFINE_CLASS(PanCake_WeightModeDrag, WeighingShelfDrag, c) {}
ENGINE_DEFINE_CLASS(PanCake_WeightModeDrag2, WeighingReturnDrag, c) {}
ENGINE_DEFINE_CLASS(PanCakeWeight_CollisionScript, WeighingTrolleyTrigger, c) {}

}  // namespace game

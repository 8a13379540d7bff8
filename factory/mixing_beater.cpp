// The mixing mode's stirring: the beater chosen in the beater picker comes in, the bowl turns
// while the player holds it and pauses when they let go; the bowl's animation ending under
// the beater completes the mode.
#include <string>

#include "frame/scene_tween_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_mode_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/device.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/sprite_swap.h"
#include "frame/saved_keys.h"

namespace game {
namespace {

using S = SoundController;

// The machine hum, CookingSounds[30], which the beater keeps going while it is held.
engine::AudioSource* MachineHum() {
  const SoundController* sounds = SoundController::instance;
  if (!sounds) return nullptr;
  const auto* cue = ListAt(sounds->CookingSounds, 30, "CookingSounds");
  return cue ? cue->get() : nullptr;
}

}  // namespace

engine::GameObject* MixingMode_F_Live::Beater(int k) const {
  return EntryOf(*this, Beater_OBJS, k);
}

std::string MixingMode_F_Live::BowlState() const {
  return "MainBowlAnimation_Fruit" + std::to_string(GameManager_F_Live::FruitSelected_IceCreamMakng);
}

void MixingMode_F_Live::PlayBowlAnimation() {
  SetAnimatorEnabled(MainBowl.object().get(), true);
  PlayStateFromStart(MainBowl.object().get(), BowlState());
}

void MixingMode_F_Live::FruitMixerAnimationCompleted() {
  stirring_ = false;
  // The eggs are stirred into the mix: their white and yolk, outside the bowl, would poke out of
  // it once it moves on. The shells stay on the table.
  for (const engine::ObjectRef& egg : EggBroken_Objects)
    for (int part = 0; part < 2; ++part) SetShown(ChildOf(egg.get(), part), false);
  SetAnimatorEnabled(MainBowl.object().get(), false);
  SetShown(EntryOf(*this, ItemsFaded_Indications, 4), false);
  engine::GameObject* mixer = Ingredient(5);
  engine::GameObject* beater = Beater(0);
  if (mixer && mixer->live()) {
    RestartSceneTween(mixer, "Move_MixerInBowl");
  } else if (beater && beater->live()) {
    SetColliderEnabled(Beater(1), false);
    SetShown(Beater(3), false);
    RestartSceneTween(beater, "MoveBeaterOutside");
    RestartSceneTween(&object(), "MixingModeCompleted");
    // The beater's collider goes off while the finger still holds it, so its let-go never
    // comes to stop the hum.
    if (engine::AudioSource* hum = MachineHum()) hum->Stop();
    MixingGameplay_Completed();
  }
  PlayCues({{&S::VoiceSounds, 19}});
}

void MixingMode_F_Live::SetCurrentBeater_ForMixingMode() {
  SetShown(ItemSelection_Beater.get(), false);
  SetActiveTrue_BeaterSelected();
}

void MixingMode_F_Live::SetActiveTrue_BeaterSelected() {
  SetShown(Beater(0), true);
  if (IceCreamMaking_F_Live* factory = FactoryController()) {
    const int b = ReadKey(world().prefs(), keys::kBeaterChoice);
    if (const auto* body = ListAt(*factory, factory->IceCreamBeater_Sprites, b))
      SetSprite(Beater(1), *body);
    if (const auto* blade =
            ListAt(*factory, factory->IceCreamBeaterBlade_Sprites, b))
      SetSprite(Beater(2), *blade);
    if (const auto* spin =
            ListAt(*factory, factory->IceCreamBeaterBladeAnim_Names, b))
      PlayStateFromStart(Beater(2), *spin);
  }
  PlayCues({{&S::OtherzSounds, 26}, {&S::CookingSounds, 35}});
  PlayTaskParticles({2});
}

void MixingMode_F_Live::BeaterButtonClicked() {
  RestartSceneTween(Beater(0), "Animate1_Beater");
  RestartSceneTween(Beater(0), "Animate2_Beater");
  SetAnimatorEnabled(Beater(2), true);
  SetShown(Beater(3), false);
  world().device().Vibrate();
  // Holding again goes on from where the bowl stopped; only a fresh stir starts it over.
  SetAnimatorEnabled(MainBowl.object().get(), true);
  if (!stirring_) PlayStateFromStart(MainBowl.object().get(), BowlState());
  stirring_ = true;
  engine::AudioSource* hum = MachineHum();
  if (hum && !hum->IsPlaying()) hum->Play();
}

void MixingMode_F_Live::BeaterButton_NotClicked(int /*type*/) {
  SetAnimatorEnabled(MainBowl.object().get(), false);
  SetAnimatorEnabled(Beater(2), false);
  SetShown(Beater(3), true);
  PauseSceneTween(Beater(0), "Animate1_Beater");
  PauseSceneTween(Beater(0), "Animate2_Beater");
  if (engine::AudioSource* hum = MachineHum()) hum->Stop();
}

void MixingMode_F_Live::MixingGameplay_Completed() {
  PlayCues({{&S::OtherzSounds, 26}});
  PlayTaskParticles({4, 5});
  RestartSceneTween(Ingredient(5), "ScaleOff_Mixer");
  RestartSceneTween(FruitBowl.get(), "ScaleOff_FruitBowl");
  RestartSceneTween(Salt.get(), "ScaleOff_Salt");
  RestartSceneTween(WaterJug.get(), "ScaleOff_WaterJug");
  RestartSceneTween(MainBowl.object().get(), "Move_MainBowlForFreezingMode");
  RestartSceneTween(MainBowl.object().get(), "Scale_MainBowlForFreezingMode");
}

}  // namespace game

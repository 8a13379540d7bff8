/*
 * Turns supermarket events into sound, shake, vibration and customer animation. The functions keep
 * no state of their own: cues come from the live sound managers, while tweens, device and random
 * draws come from the world of the target or the one passed in. PlayCheer hands its draw back so
 * that a caller can tie PlayCustomer to it, as WeighingMode does.
 */
#include "supermarket/shop_effects.h"

#include "factory/mixing_object_steps.h"
#include "frame/shopping_sounds.h"
#include "frame/sound_controller.h"
#include "platform/engine/animation.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace game {

using S = SoundController;

void PlayShoppingSound(int index) {
  const ShoppingSoundManager* m = ShoppingSoundManager::instance;
  if (!m) {
    engine::Log::Once("no-shopping-sounds", engine::LogLevel::kError,
                      "no ShoppingSoundManager is live: the supermarket's own cues are skipped");
    return;
  }
  PlayCue(m->ShoppingSounds, index, "ShoppingSoundManager.ShoppingSounds");
}

void ShakeAndBuzz(engine::GameObject* target, float amplitude, float time, float delay) {
  // Without a target there is no world to reach, so neither the shake nor the buzz happens. The
  // buzz comes at once even when `delay` holds the shake back.
  if (!target) return;
  target->world().tweens().Shake(*target, amplitude, time, delay).SetEase(engine::Ease::kLinear);
  target->world().device().Vibrate();
}

int PlayCheer(engine::World& world) {
  const int n = world.random().Range(1, 9);
  // Draws 1 to 5 carry a voice cue and 6 to 8 do not. Callers compare the result with 5, so a new
  // cue must keep the voiced draws at the low end.
  switch (n) {
    case 1: PlayCues({{&S::ParticlesSounds, 0}, {&S::VoiceSounds, 2}}); break;
    case 2: PlayCues({{&S::ParticlesSounds, 1}, {&S::VoiceSounds, 3}}); break;
    case 3: PlayCues({{&S::ParticlesSounds, 2}, {&S::VoiceSounds, 6}}); break;
    case 4: PlayCues({{&S::TaskSounds, 2}, {&S::VoiceSounds, 9}}); break;
    case 5: PlayCues({{&S::TaskSounds, 0}, {&S::VoiceSounds, 14}}); break;
    case 6: PlayCues({{&S::TaskSounds, 2}}); break;
    case 7: PlayCues({{&S::TaskSounds, 6}}); break;
    default: PlayCues({{&S::TaskSounds, 7}}); break;
  }
  return n;
}

void PlayPackingCheer(engine::World& world) {
  switch (world.random().Range(1, 9)) {
    case 1: PlayCues({{&S::ParticlesSounds, 0}}); break;
    case 2: PlayCues({{&S::ParticlesSounds, 1}, {&S::VoiceSounds, 15}}); break;
    case 3: PlayCues({{&S::ParticlesSounds, 2}}); break;
    // Draws 4 and 6 share one cue, so it comes up on two draws of the eight.
    case 4:
    case 6: PlayCues({{&S::TaskSounds, 2}}); break;
    case 5: PlayCues({{&S::TaskSounds, 0}, {&S::VoiceSounds, 16}}); break;
    case 7: PlayCues({{&S::TaskSounds, 6}}); break;
    default: PlayCues({{&S::TaskSounds, 7}}); break;
  }
}

void PlayCustomer(engine::GameObject* body, std::string_view state, bool restart) {
  if (!body) return;
  // Switched on before the state is compared, so a customer left in `state` with the animator off
  // resumes even when `restart` is false.
  SetAnimatorEnabled(body, true);
  const engine::Animator* a = body->animator();
  if (!restart && a && a->state() == engine::Name(state)) return;
  PlayStateFromStart(body, state);
}

}  // namespace game

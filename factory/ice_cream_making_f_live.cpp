/*
 * Holds what the factory's modes share: a lookup of mode objects, the tool images, the pickers'
 * choices and a random cheer. A cheer draws a number, maps it through a fixed table to one row of
 * sounds and a sparkle index, and plays them in order. The choices are static, so they belong to
 * the class and not to one controller, and they outlive it until something writes them again.
 */
#include "factory/ice_cream_making_f_live.h"

#include <vector>

#include "frame/mode_tweens.h"
#include "frame/drag.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/analytics.h"
#include "platform/engine/random.h"
#include "platform/engine/shared_values.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// Every picker offers three variants, so each tool table needs an image per variant.
constexpr size_t kToolVariants = 3;

// One celebration: the cues, and the decoration sparkle that starts between `before` and `after`.
struct Celebration {
  std::vector<Cue> before;
  // Index into whichever sparkle list PlayRandomCelebration is given. The rows use 0 to 5, which
  // is why such a set needs six entries.
  int sparkle = 0;
  std::vector<Cue> after;
};

// The draw must be 1 to 13, since it indexes the table unchecked. The returned row is static and
// stays valid after the call.
const Celebration& CelebrationFor(int draw) {
  using S = SoundController;
  static const Celebration kRows[] = {
      {{{&S::VoiceSounds, 11}, {&S::ParticlesSounds, 7}}, 0, {}},
      {{{&S::OtherzSounds, 23}}, 1, {}},
      {{{&S::VoiceSounds, 10}, {&S::TaskSounds, 9}}, 2, {}},
      {{{&S::TaskSounds, 1}}, 3, {}},
      {{{&S::OtherzSounds, 20}}, 4, {}},
      {{{&S::VoiceSounds, 2}, {&S::OtherzSounds, 37}}, 5, {}},
      {{{&S::VoiceSounds, 19}, {&S::OtherzSounds, 37}}, 5, {}},
      {{{&S::OtherzSounds, 17}, {&S::OtherzSounds, 37}}, 5, {}},
      {{{&S::OtherzSounds, 30}, {&S::OtherzSounds, 37}}, 5, {}},
      {{{&S::TaskSounds, 1}, {&S::OtherzSounds, 37}}, 5, {}},
      {{{&S::OtherzSounds, 37}}, 5, {{&S::VoiceSounds, 5}}},
  };
  // Draws 1 to 11 take their own row; 12 repeats row 5 and 13 repeats row 4.
  static constexpr int kRowOfDraw[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3};
  // Draw 12 maps to kRows[4], so it plays OtherzSounds 20 with sparkle 4, just as draw 5 does.
  // Draw 11 maps to kRows[10], the one row with a cue after its sparkle. Entry 0 only fills the
  // place below the first draw.
  return kRows[kRowOfDraw[draw]];
}

}  // namespace

void IceCreamMaking_F_Live::OnStart() {
  // The delivered flags are kept by GameManager_F_Live, not by this controller. MixingMode_F_Live
  // clears the same five when it starts.
  GameManager_F_Live::ClearDelivered(5);
  world().analytics().LogEvent("IceCreamMaking_F_Live Scene Start");
}

void IceCreamMaking_F_Live::PlaySoundRadomly() {
  PlayRandomCelebration(world(), DecoreParticles, "IceCreamMaking_F_Live.DecoreParticles");
}

void IceCreamMaking_F_Live::PlayRandomCelebration(engine::World& world, const Sparkles& sparkles,
                                                  std::string_view sparkles_name) {
  const Celebration& c = CelebrationFor(world.random().Range(1, 14));
  for (const Cue& cue : c.before) cue.Play();
  // A missing sparkle is skipped, and the cues on both sides of it still play.
  if (const auto* sparkle = ListAt(sparkles, c.sparkle, sparkles_name)) (*sparkle)->Play();
  for (const Cue& cue : c.after) cue.Play();
}

engine::GameObject* IceCreamMaking_F_Live::ModeAt(int index) const {
  const engine::ObjectRef* mode = ListAt(*this, Modes, index);
  return mode ? mode->get() : nullptr;
}

void IceCreamMaking_F_Live::ResetForTests() {
  // These seven are the class's static values. A new picker choice has to be added here and to the
  // shared values below, or it would carry over between tests.
  CurrentBowlSelected_IceCream = CurrentBeaterSelected_IceCream = CurrentShapeSelected_IceCream = 0;
  CurrentTraySelected_IceCream = CurrentTrollySelected_IceCream = CurrentSelected_CakeCream = 0;
  CurrentFreezerSelected_IceCream = 0;
}

ENGINE_DEFINE_CLASS(IceCreamMaking_F_Live, engine::Behaviour, c) {
  using F = IceCreamMaking_F_Live;
  c.List("Modes", &F::Modes, 11);
  c.Field("DecorationMode", &F::DecorationMode);
  c.Field("LoadingBarObj", &F::LoadingBarObj);
  c.List("TaskParticles", &F::TaskParticles, 11);
  c.List("DecoreParticles", &F::DecoreParticles, 6);
  c.List("IceCreamBowl_Sprites", &F::IceCreamBowl_Sprites, kToolVariants);
  c.List("IceCreamBowlFront_Sprites", &F::IceCreamBowlFront_Sprites, kToolVariants);
  c.List("IceCreamFreezer_Sprites", &F::IceCreamFreezer_Sprites, kToolVariants);
  c.List("IceCreamFreezerDoor_Sprites", &F::IceCreamFreezerDoor_Sprites, kToolVariants);
  c.List("IceCreamBeater_Sprites", &F::IceCreamBeater_Sprites, kToolVariants);
  c.List("IceCreamBeaterBlade_Sprites", &F::IceCreamBeaterBlade_Sprites, kToolVariants);
  c.List("IceCreamBeaterBladeAnim_Names", &F::IceCreamBeaterBladeAnim_Names, kToolVariants);
  c.Method("PlaySoundRadomly", &F::PlaySoundRadomly);
}

// The pickers' choices, readable and writable by name for scripted play and tests.
ENGINE_SHARED_VALUES(IceCreamMaking_F_Live) {
  using F = IceCreamMaking_F_Live;
  v.Add("CurrentBowlSelected_IceCream", &F::CurrentBowlSelected_IceCream);
  v.Add("CurrentBeaterSelected_IceCream", &F::CurrentBeaterSelected_IceCream);
  v.Add("CurrentShapeSelected_IceCream", &F::CurrentShapeSelected_IceCream);
  v.Add("CurrentTraySelected_IceCream", &F::CurrentTraySelected_IceCream);
  v.Add("CurrentTrollySelected_IceCream", &F::CurrentTrollySelected_IceCream);
  v.Add("CurrentSelected_CakeCream", &F::CurrentSelected_CakeCream);
  v.Add("CurrentFreezerSelected_IceCream", &F::CurrentFreezerSelected_IceCream);
}

}  // namespace game

// The sound holder: eight banks of cue objects, one holder for the whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

using CueBank = std::vector<engine::ComponentRef<engine::AudioSource>>;

class SoundController : public engine::Behaviour {
  ENGINE_CLASS(SoundController)
 public:
  // The game's spoken vocabulary; cues are always chosen by bank and index.
  enum class mySounds { kamazing = 1, kgood = 2, kthatsGreat1 = 3, kthatsGreat2 = 4, kbuttonClick = 5,
                        ktaskSound = 6, kyeeWithClapping = 7 };

  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<SoundController> instance;  // the one live holder

  engine::ObjectRef SoundManger;  // parent of the cue objects
  engine::ObjectRef BgSound;      // the music object
  CueBank GameSounds, Buttons, CookingSounds, OtherzSounds, ParticlesSounds, PopupSounds, TaskSounds,
      VoiceSounds;

  void OnCreated() override;

  void PlaySoundRadomly();  // a random celebration: a cheer, a spoken praise, or both
};

// Plays bank[index] of the live holder; a missing holder or cue is logged once and skipped.
void PlayCue(CueBank SoundController::*bank, int index);
// Plays one cue of any list, for the modes' own lists.
void PlayCue(const CueBank& list, int index, const char* list_name);

}  // namespace game

namespace game {

// Scene glue: plays one cue of the live sound holder, named by bank and index, when called.
// Buttons use it so that their sound comes from whichever holder serves the run.
class SoundCue : public engine::Behaviour {
  ENGINE_CLASS(SoundCue)
 public:
  std::string Bank = "Buttons";
  int Index = 1;
  void Play();
};

}  // namespace game

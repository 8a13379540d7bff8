// The sound holder: eight banks of cue objects, one holder for the whole run.
#pragma once

#include <array>
#include <string>
#include <utility>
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

// The holder's banks by name, in the holder's order: the one table that scene data, cue reports
// and messages take bank names from. A bank name not in it is refused when the scene loads.
enum class CueBankId { GameSounds, Buttons, CookingSounds, OtherzSounds, ParticlesSounds, PopupSounds, TaskSounds, VoiceSounds };

struct CueBankInfo {
  CueBankId id;
  const char* name;
  CueBank SoundController::*bank;
  size_t min_entries;  // one more than the highest index the game plays
};

inline constexpr CueBankInfo kCueBanks[] = {
    {CueBankId::GameSounds, "GameSounds", &SoundController::GameSounds, 33},
    {CueBankId::Buttons, "Buttons", &SoundController::Buttons, 18},
    {CueBankId::CookingSounds, "CookingSounds", &SoundController::CookingSounds, 42},
    {CueBankId::OtherzSounds, "OtherzSounds", &SoundController::OtherzSounds, 40},
    {CueBankId::ParticlesSounds, "ParticlesSounds", &SoundController::ParticlesSounds, 8},
    {CueBankId::PopupSounds, "PopupSounds", &SoundController::PopupSounds, 0},
    {CueBankId::TaskSounds, "TaskSounds", &SoundController::TaskSounds, 10},
    {CueBankId::VoiceSounds, "VoiceSounds", &SoundController::VoiceSounds, 20},
};

const CueBankInfo& CueBankOf(CueBankId id);
const char* CueBankName(CueBank SoundController::*bank);  // every bank member of the holder is named

// Plays bank[index] of the live holder; a missing holder or cue is logged once and skipped.
void PlayCue(CueBank SoundController::*bank, int index);
// Stops bank[index] of the live holder; a missing cue is logged once.
void StopCue(CueBank SoundController::*bank, int index);
// Plays one cue of any list, for the modes' own lists.
void PlayCue(const CueBank& list, int index, const char* list_name);

}  // namespace game

template <>
struct engine::EnumNames<game::CueBankId> {
  static constexpr auto kNames = [] {
    std::array<std::pair<const char*, game::CueBankId>, std::size(game::kCueBanks)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = {game::kCueBanks[i].name, game::kCueBanks[i].id};
    return names;
  }();
};

namespace game {

// Scene glue: plays one cue of the live sound holder, named by bank and index, when called.
// Buttons use it so that their sound comes from whichever holder serves the run.
class SoundCue : public engine::Behaviour {
  ENGINE_CLASS(SoundCue)
 public:
  CueBankId Bank = CueBankId::Buttons;
  int Index = 1;
  void Play();
};

}  // namespace game

/*
 * Plays and stops cues from the banks of a single holder that is kept across scene loads. Callers
 * name a bank by member pointer, which is applied to whichever holder is live at the time of the
 * call, and the index is checked before the entry is touched. The bank table links ids, names and
 * member pointers, and also drives the registration of the scene fields.
 */
#include "frame/sound_controller.h"

#include <string>

#include "frame/list_at.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// Stops the build when a row is added or dropped, or when the last row is no longer VoiceSounds. A
// new bank needs its id, its row and this count changed together.
static_assert(std::size(kCueBanks) == 8 && kCueBanks[7].id == CueBankId::VoiceSounds);

}  // namespace

const CueBankInfo& CueBankOf(CueBankId id) {
  for (const CueBankInfo& b : kCueBanks)
    if (b.id == id) return b;
  return kCueBanks[0];  // every id has its row: the table is the enumeration in order
}

const char* CueBankName(CueBank SoundController::*bank) {
  for (const CueBankInfo& b : kCueBanks)
    if (b.bank == bank) return b.name;
  return "(no bank)";
}

void SoundController::OnCreated() {
  // An earlier holder whose object is no longer live does not block the new one, which then takes
  // over as instance.
  if (instance && instance != this && instance->object().live()) {
    object().Destroy();  // a copy placed in a later scene: the first holder serves every scene
    return;
  }
  instance = this;
  object().KeepAcrossLoads();
}

// The bank overload ends here too, so this is the one range check for playing. A list of 8 plays 0
// to 7; the log key holds list name and index, so each bad pair is reported once.
void PlayCue(const CueBank& list, int index, const char* list_name) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::Log::Once(std::string("cue:") + list_name + ":" + std::to_string(index), engine::LogLevel::kError,
                      std::string(list_name) + " has no entry " + std::to_string(index) + " (it has " +
                          std::to_string(list.size()) + ")");
    return;
  }
  list[index]->Play();
}

void PlayCue(CueBank SoundController::*bank, int index) {
  // Fetched on every call and not kept, because the reference is cleared when the holder goes.
  SoundController* holder = SoundController::instance;
  if (!holder) {
    engine::Log::Once("no-sound-holder", engine::LogLevel::kWarning, "no sound holder is live: cues are silent");
    return;
  }
  PlayCue(holder->*bank, index, CueBankName(bank));
}

void StopCue(CueBank SoundController::*bank, int index) {
  const SoundController* holder = SoundController::instance;
  // Unlike playing, stopping without a holder is not logged.
  if (!holder) return;
  if (const auto* cue = ListAt(holder->*bank, index, std::string("SoundController.") + CueBankName(bank))) (*cue)->Stop();
}

void SoundController::PlaySoundRadomly() {
  using S = SoundController;
  // The comma joins two plays in one statement, so both cues are started by the same call. Draws 8
  // and 10 share one outcome, and a number without a case would play nothing.
  switch (world().random().Range(1, 13)) {
    case 1: PlayCue(&S::VoiceSounds, 3), PlayCue(&S::TaskSounds, 2); break;
    case 2: PlayCue(&S::VoiceSounds, 1), PlayCue(&S::OtherzSounds, 23); break;
    case 3: PlayCue(&S::VoiceSounds, 18), PlayCue(&S::OtherzSounds, 24); break;
    case 4: PlayCue(&S::VoiceSounds, 8), PlayCue(&S::OtherzSounds, 23); break;
    case 5: PlayCue(&S::GameSounds, 16), PlayCue(&S::OtherzSounds, 26); break;
    case 6: PlayCue(&S::GameSounds, 14), PlayCue(&S::TaskSounds, 3); break;
    case 7: PlayCue(&S::TaskSounds, 7); break;
    case 8:
    case 10: PlayCue(&S::OtherzSounds, 23); break;
    case 9: PlayCue(&S::OtherzSounds, 24); break;
    case 11: PlayCue(&S::OtherzSounds, 26); break;
    case 12: PlayCue(&S::TaskSounds, 6); break;
  }
}

ENGINE_DEFINE_CLASS(SoundController, engine::Behaviour, c) {
  c.Field("SoundManger", &SoundController::SoundManger);
  c.Field("BgSound", &SoundController::BgSound);
  // A bank added to the table gets its scene field and minimum length here without further code.
  for (const CueBankInfo& b : kCueBanks) c.List(b.name, b.bank, b.min_entries);
  c.Method("PlaySoundRadomly", &SoundController::PlaySoundRadomly);
}

}  // namespace game

namespace game {

// The id leads to its table row, the row to the member pointer, and that to the live holder's
// bank. With the defaults, this plays entry 1 of Buttons.
void SoundCue::Play() { PlayCue(CueBankOf(Bank).bank, Index); }

ENGINE_DEFINE_CLASS(SoundCue, engine::Behaviour, c) {
  c.Field("Bank", &SoundCue::Bank);
  c.Field("Index", &SoundCue::Index);
  c.Method("Play", &SoundCue::Play);
}

}  // namespace game

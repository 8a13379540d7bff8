#include "frame/sound_controller.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace game {
namespace {

const char* BankName(CueBank SoundController::*bank) {
  if (bank == &SoundController::GameSounds) return "GameSounds";
  if (bank == &SoundController::Buttons) return "Buttons";
  if (bank == &SoundController::CookingSounds) return "CookingSounds";
  if (bank == &SoundController::OtherzSounds) return "OtherzSounds";
  if (bank == &SoundController::ParticlesSounds) return "ParticlesSounds";
  if (bank == &SoundController::PopupSounds) return "PopupSounds";
  if (bank == &SoundController::TaskSounds) return "TaskSounds";
  return "VoiceSounds";
}

}  // namespace

void SoundController::OnCreated() {
  if (instance && instance != this && instance->object().live()) {
    object().Destroy();  // a copy placed in a later scene: the first holder serves every scene
    return;
  }
  instance = this;
  object().KeepAcrossLoads();
}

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
  SoundController* holder = SoundController::instance;
  if (!holder) {
    engine::Log::Once("no-sound-holder", engine::LogLevel::kWarning, "no sound holder is live: cues are silent");
    return;
  }
  PlayCue(holder->*bank, index, BankName(bank));
}

void SoundController::PlaySoundRadomly() {
  using S = SoundController;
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
  // Each bank holds at least one more entry than the highest index the game plays.
  c.List("GameSounds", &SoundController::GameSounds, 33);
  c.List("Buttons", &SoundController::Buttons, 18);
  c.List("CookingSounds", &SoundController::CookingSounds, 42);
  c.List("OtherzSounds", &SoundController::OtherzSounds, 40);
  c.List("ParticlesSounds", &SoundController::ParticlesSounds, 8);
  c.Field("PopupSounds", &SoundController::PopupSounds);
  c.List("TaskSounds", &SoundController::TaskSounds, 10);
  c.List("VoiceSounds", &SoundController::VoiceSounds, 20);
  c.Method("PlaySoundRadomly", &SoundController::PlaySoundRadomly);
}

}  // namespace game

namespace game {

void SoundCue::Play() {
  static const std::pair<const char*, CueBank SoundController::*> kBanks[] = {
      {"GameSounds", &SoundController::GameSounds},       {"Buttons", &SoundController::Buttons},
      {"CookingSounds", &SoundController::CookingSounds}, {"OtherzSounds", &SoundController::OtherzSounds},
      {"ParticlesSounds", &SoundController::ParticlesSounds}, {"PopupSounds", &SoundController::PopupSounds},
      {"TaskSounds", &SoundController::TaskSounds},       {"VoiceSounds", &SoundController::VoiceSounds}};
  for (const auto& [name, bank] : kBanks)
    if (Bank == name) return PlayCue(bank, Index);
  engine::Log::Once("bank:" + Bank, engine::LogLevel::kError, "'" + object().Path() + "': no cue bank '" + Bank + "'");
}

ENGINE_DEFINE_CLASS(SoundCue, engine::Behaviour, c) {
  c.Field("Bank", &SoundCue::Bank);
  c.Field("Index", &SoundCue::Index);
  c.Method("Play", &SoundCue::Play);
}

}  // namespace game

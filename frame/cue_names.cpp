#include "frame/cue_names.h"

#include "frame/shopping_sounds.h"
#include "frame/sound_controller.h"

namespace game {
namespace {

std::optional<int> Find(const CueBank& bank, engine::ObjectId cue) {
  for (size_t i = 0; i < bank.size(); ++i)
    if (bank[i].object().id() == cue) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<CueName> NameCue(engine::ObjectId cue) {
  if (const SoundController* s = SoundController::instance) {
    const struct {
      const CueBank* bank;
      const char* name;
    } banks[] = {{&s->GameSounds, "GameSounds"},       {&s->Buttons, "Buttons"},
                 {&s->CookingSounds, "CookingSounds"}, {&s->OtherzSounds, "OtherzSounds"},
                 {&s->ParticlesSounds, "ParticlesSounds"}, {&s->PopupSounds, "PopupSounds"},
                 {&s->TaskSounds, "TaskSounds"},       {&s->VoiceSounds, "VoiceSounds"}};
    for (const auto& b : banks)
      if (auto i = Find(*b.bank, cue)) return CueName{b.name, *i};
  }
  if (const ShoppingSoundManager* m = ShoppingSoundManager::instance)
    if (auto i = Find(m->ShoppingSounds, cue)) return CueName{"ShoppingSounds", *i};
  return std::nullopt;
}

}  // namespace game

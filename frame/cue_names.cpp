/*
 * Compares object ids bank by bank in the order of kCueBanks, then in the shopping sounds. The
 * first match wins, so an object listed twice is reported at its earliest place; a missing manager
 * just skips its own banks.
 */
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
    for (const CueBankInfo& b : kCueBanks)
      if (auto i = Find(s->*b.bank, cue)) return CueName{b.name, *i};
  }
  if (const ShoppingSoundManager* m = ShoppingSoundManager::instance)
    if (auto i = Find(m->ShoppingSounds, cue)) return CueName{"ShoppingSounds", *i};
  return std::nullopt;
}

}  // namespace game

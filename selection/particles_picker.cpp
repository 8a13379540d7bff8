/*
 * Plays the sparkle that belongs to the chosen variant, so variant 3 uses entry 2; a missing entry
 * plays nothing.
 */
#include "selection/particles_picker.h"

#include "frame/list_at.h"

namespace game {

void ParticlesPicker::PlayChoiceEffect(int type) {
  if (const auto* sparkle = ListAt(Particles, type - 1, ListName("Particles"))) (*sparkle)->Play();
}

ENGINE_DEFINE_CLASS(ParticlesPicker, ItemPicker, c) {
  c.List("MainItems", &ParticlesPicker::MainItems, 3);
  c.List("Particles", &ParticlesPicker::Particles, 3);
}

}  // namespace game

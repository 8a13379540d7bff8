/*
 * Looks up the saved tray among the given images and puts it on entry 1 of the mode's tray
 * objects.
 */
#include "cake/tray_under_cake.h"

#include <string>

#include "cake/saved_cake_choices.h"
#include "factory/bowl_mode_steps.h"
#include "factory/mixing_object_steps.h"
#include "platform/engine/world.h"

namespace game {

void ShowTrayUnderCake(engine::Behaviour& mode, const std::vector<engine::ObjectRef>& tray,
                       const std::vector<engine::SpriteRef>& sprites) {
  const std::string cls = mode.class_info().name();
  // The list's own length bounds the saved number.
  ShowSpriteAt(EntryOf(tray, 1, cls + ".Tray_Objs"), sprites, SavedCakeTray(mode.world(), sprites.size()),
               cls + ".TraySprites");
}

}  // namespace game

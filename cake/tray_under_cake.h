// Every cake mode stands its cake on the tray chosen in the tray picker.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

// `tray`[1] takes `sprites`[saved tray]; a saved tray the list lacks counts as the first.
void ShowTrayUnderCake(engine::Behaviour& mode, const std::vector<engine::ObjectRef>& tray,
                       const std::vector<engine::SpriteRef>& sprites);

}  // namespace game

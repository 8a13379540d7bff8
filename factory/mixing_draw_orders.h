// Draw orders of the mixing mode's five drag items: raised while held so that an item passes
// above everything, and back at rest when it is put back or placed in the bowl.
#pragma once

#include "platform/engine/game_object.h"

namespace game {

// Gives drag item `k` (0 milk, 1 and 2 eggs, 3 fruit bowl, 4 mixer) and its image parts their
// held (`raised`) or resting orders. The fruit bowl keeps its own order and moves its parts.
void SetMixingDrawOrder(engine::GameObject& item, int k, bool raised);

}  // namespace game

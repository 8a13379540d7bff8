// Draw orders of a held supermarket item and its label child: raised while the finger holds it,
// put back when it is let go. Weighing and the till hold items the same way.
#pragma once

#include "platform/engine/game_object.h"

namespace game {

int OrderOf(const engine::GameObject* o);            // its sprite's order, else its text's; 0 for none
void SetOrder(engine::GameObject* o, int order);     // sprite and text alike

// `order == held` raises the item to `held` and its child 0 to `held_child`, first saving their
// orders in `saved_item` (when given) and `saved_child`; any other order puts them back.
void SetHeldItemOrder(engine::GameObject& item, int order, int held, int held_child, int* saved_item,
                      int& saved_child);

}  // namespace game

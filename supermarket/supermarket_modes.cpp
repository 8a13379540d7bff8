#include "supermarket/supermarket_modes.h"

#include "frame/list_at.h"

namespace game {

void SupermarketModes::ShowMode(int index) {
  const engine::ObjectRef* next = ListAt(*this, Modes, index);
  if (!next || !next->get()) return;  // a broken list leaves the current mode up, never an empty screen
  for (const engine::ObjectRef& mode : Modes)
    if (engine::GameObject* o = mode.get(); o && o != next->get()) o->SetActive(false);
  next->get()->SetActive(true);
}

ENGINE_DEFINE_CLASS(SupermarketModes, engine::Behaviour, c) {
  c.List("Modes", &SupermarketModes::Modes, 1);
  c.Method("ShowMode", &SupermarketModes::ShowMode);
}

}  // namespace game
